// velmora3d-examplegen OUTDIR: writes every built-in example as
// OUTDIR/<RESOURCE>.velmora3d and the Qt resource list OUTDIR/examples.qrc
// that embeds them under ":/examples/<RESOURCE>".

#include <cstdio>
#include <fstream>
#include <string>

#include "ExampleProjects.h"

// Serialises the built-in examples one after another into the given folder and builds the resource
// list in the same pass, so that list and files name the same examples. The list is written last,
// after every example has succeeded. A tProjectError ends the run with 1, a wrong argument count
// with 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: velmora3d-examplegen AUSGABEORDNER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/examples\">\n";
  try {
    for (const tExampleProject& example : ExampleProjects()) {
      const std::string file = example.ResourceName + ".velmora3d";
      WriteFileAtomically(folder + "/" + file, SerializeProject(example.Project));
      qrc += "  <file alias=\"" + example.ResourceName + "\">" + file + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    WriteFileAtomically(folder + "/examples.qrc", tBytes(qrc.begin(), qrc.end()));
  } catch (const tProjectError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
