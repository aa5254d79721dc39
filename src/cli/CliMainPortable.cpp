// velmora3d-cli where it is built by another compiler than the desktop's
// (em++ under node, mingw-w64 on Windows): everything but render and record,
// whose OpenGL sibling exists only beside the desktop program.

#include <string>
#include <vector>

#include "CliTool.h"
#include "Utf8Arguments.h"

namespace {

int NoRenderTool(const tArguments&, int, char**) {
  throw tValueError(ToolText(VELMORA_TEXT(
      "CliTool", "render und record gibt es nur in velmora3d-cli des Programms für Linux.")));
}

}  // namespace

int main(int argc, char** argv) {
  // Windows hands main its arguments in the system's code page; the tool
  // takes paths in UTF-8.
  std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return RunTool(static_cast<int>(arguments.size()), pointers.data(), {NoRenderTool, NoRenderTool});
}
