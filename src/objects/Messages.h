#pragma once
// The core's way to tell the user something: a hook that the application turns
// into a message box. Without a hook the text goes to standard error.
// Implemented in Messages.cpp.

#include <functional>

#include "TarvoRecords.h"

using tMessageHook = std::function<void(const tString& text)>;

// Installs `hook` (an empty one restores the default) and returns the previous.
tMessageHook SetMessageHook(tMessageHook hook);

// Shows `text` to the user through the current hook.
void ShowMessage(const tString& text);
