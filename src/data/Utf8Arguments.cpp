/*
 * On Windows the arguments come from the process's wide command line, split anew and converted one
 * by one, and the parameters are ignored; elsewhere `argv` is copied byte for byte.
 */
#include "Utf8Arguments.h"

#if defined(_WIN32)
#include <windows.h>
// clang-format off: shellapi.h needs windows.h first
#include <shellapi.h>
// clang-format on

#include "SystemFiles.h"
#endif

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#if defined(_WIN32)
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8OfWide(wide[i]));
  // The array and its strings are one block, released by one call after the last conversion.
  LocalFree(wide);
  return arguments;
#else
  return std::vector<std::string>(argv, argv + argc);
#endif
}
