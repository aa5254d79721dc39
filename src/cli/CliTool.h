#pragma once
// The headless tool's command line: help, version, the commands and the exit
// status of each failure. Two programs run it: velmora3d-cli, which links no
// OpenGL and no FFmpeg so that it starts fast, and velmora3d-cli-render, to
// which it hands render and record.
// Implemented in CliTool.cpp.

#include <functional>

#include "CliArguments.h"

// A drawing command after its words were read; argc and argv are the whole call.
using tDrawingCommand = std::function<int(const tArguments& args, int argc, char** argv)>;

struct tDrawingCommands {
  tDrawingCommand Render;  // render: one picture of the view
  tDrawingCommand Record;  // record: a film of the view
  // Makes English (true) or German the language of the run; without it only
  // the core's texts follow, from the table of English texts.
  std::function<void(bool english)> UseLanguage = nullptr;
};

// Runs the call argv[0..argc) and returns the exit status: 0 success (and for
// --help, --version); 1 a bad file or value, the message on standard error;
// 2 a usage error, followed by the usage lines. Help and messages are German,
// or English after a leading "--lang en".
int RunTool(int argc, char** argv, const tDrawingCommands& drawing);
