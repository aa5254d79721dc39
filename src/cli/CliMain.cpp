// velmora3d-cli: the simulator without a window, for scripts and tests.
//
// Scripts run it thousands of times, so it links neither OpenGL nor FFmpeg
// (their libraries alone take several times longer to load than a short
// run): render and record run in velmora3d-cli-render, which lies beside this
// program and takes the same call.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "CliTool.h"

namespace {

const char* const RenderToolName = "velmora3d-cli-render";

// Why execv failed to start `tool`, as one whole sentence per cause.
std::string StartFailure(const std::string& tool, int error) {
  switch (error) {
    case ENOENT:
      return ToolText(
          VELMORA_TEXT("CliTool",
                       "Das Hilfsprogramm „%1“ für render und record ist nicht vorhanden."),
          {tText::Verbatim(tool)});
    case EACCES:
      return ToolText(
          VELMORA_TEXT("CliTool",
                       "Das Hilfsprogramm „%1“ für render und record ist nicht ausführbar."),
          {tText::Verbatim(tool)});
    default:
      return ToolText(VELMORA_TEXT("CliTool",
                                   "Das Hilfsprogramm „%1“ für render und record kann nicht "
                                   "gestartet werden (%2)."),
                      {tText::Verbatim(tool), tText::Verbatim(std::string(std::strerror(error)))});
  }
}

// Replaces this process by the render tool with the whole call unchanged.
// The tool is looked up only beside this program's own file, never on the
// PATH, so that no other program of that name can be started in its place.
// Returns only by throwing.
int HandToRenderTool(const tArguments&, int, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw tValueError(
        ToolText(VELMORA_TEXT("CliTool", "Der Ort von velmora3d-cli lässt sich nicht bestimmen.")));
  const std::string tool = (self.parent_path() / RenderToolName).string();
  execv(tool.c_str(), argv);
  throw tValueError(StartFailure(tool, errno));
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool(argc, argv, {HandToRenderTool, HandToRenderTool});
}
