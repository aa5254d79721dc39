/*
 * Returns the program's arguments as UTF-8: on Windows from the process's wide command line,
 * leaving argv unused, elsewhere from argv as it stands.
 */
#include "Utf8Arguments.h"

#if defined(_WIN32)
#include <windows.h>
// clang-format off: shellapi.h needs windows.h first
#include <shellapi.h>
// clang-format on
#endif

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#if defined(_WIN32)
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) {
    // The input length -1 makes the count include the terminating zero: "abc" gives 4, cut to 3
    // below.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), length, nullptr, nullptr);
    argument.resize(static_cast<size_t>(length > 0 ? length - 1 : 0));
    arguments.push_back(argument);
  }
  LocalFree(wide);
  return arguments;
#else
  return std::vector<std::string>(argv, argv + argc);
#endif
}
