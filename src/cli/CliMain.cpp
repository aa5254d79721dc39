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

// Why execv failed, in German.
std::string StartFailure(int error) {
  switch (error) {
    case ENOENT:
      return "ist nicht vorhanden";
    case EACCES:
      return "ist nicht ausführbar";
    default:
      return "kann nicht gestartet werden (" + std::string(std::strerror(error)) + ")";
  }
}

// Replaces this process by the render tool with the whole call unchanged.
// The tool is looked up only beside this program's own file, never on the
// PATH, so that no other program of that name can be started in its place.
// Returns only by throwing.
int HandToRenderTool(const tArguments&, int, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw tValueError("Der Ort von velmora3d-cli lässt sich nicht bestimmen.");
  const std::string tool = (self.parent_path() / RenderToolName).string();
  execv(tool.c_str(), argv);
  throw tValueError("Das Hilfsprogramm „" + tool + "“ für render und record " +
                    StartFailure(errno) + ".");
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool(argc, argv, {HandToRenderTool, HandToRenderTool});
}
