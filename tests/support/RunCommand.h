#pragma once
// Runs a shell command line and collects its exit status and both outputs,
// through two files in a folder of the test's. Header only.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct tRun {
  int status;  // the exit status; -1 when the process did not exit normally
  std::string out, err;
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `commandLine` is passed to the shell as it is (quote its paths).
inline tRun RunCommand(const std::string& commandLine, const std::filesystem::path& folder) {
  const std::string out = (folder / "out.txt").string(), err = (folder / "err.txt").string();
  const int raw = std::system((commandLine + " >'" + out + "' 2>'" + err + "'").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
}
