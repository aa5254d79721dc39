/*
 * Keeps one process-wide message hook that ShowMessage calls when it is set, otherwise writing the
 * text to standard error as UTF-8.
 */
#include "Messages.h"

#include <cstdio>
#include <utility>

#include "TarvoStrings.h"

namespace {

tMessageHook& CurrentHook() {
  static tMessageHook hook;
  return hook;
}

}  // namespace

tMessageHook SetMessageHook(tMessageHook hook) {
  return std::exchange(CurrentHook(), std::move(hook));
}

void ShowMessage(const tString& text) {
  if (CurrentHook()) {
    CurrentHook()(text);
    return;
  }
  std::fprintf(stderr, "Velmora3D: %s\n", ToUtf8(text).c_str());
}
