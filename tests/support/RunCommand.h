#pragma once
// Runs a shell command line and collects its exit status and both outputs,
// through two files in a folder of the test's. Header only.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The shared libraries `program` names as needed (readelf -d), in order.
inline std::vector<std::string> NeededLibraries(const std::string& program,
                                                const std::filesystem::path& folder) {
  const tRun run = RunCommand("readelf -d '" + program + "'", folder);
  std::vector<std::string> libraries;
  if (run.status != 0) return libraries;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const size_t open = line.find("(NEEDED)") != std::string::npos ? line.find('[') : line.npos;
    if (open != line.npos) libraries.push_back(line.substr(open + 1, line.find(']') - open - 1));
  }
  return libraries;
}

// Every shared library the loader brings in for `program` (ldd), the ones
// those need included, by name.
inline std::vector<std::string> LoadedLibraries(const std::string& program,
                                                const std::filesystem::path& folder) {
  const tRun run = RunCommand("ldd '" + program + "'", folder);
  std::vector<std::string> libraries;
  if (run.status != 0) return libraries;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == line.npos) continue;
    libraries.push_back(line.substr(start, line.find_first_of(" \t", start) - start));
  }
  return libraries;
}

// Whether one of `libraries` starts with `prefix` ("libavcodec").
inline bool NamesLibrary(const std::vector<std::string>& libraries, const std::string& prefix) {
  for (const std::string& name : libraries)
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}
