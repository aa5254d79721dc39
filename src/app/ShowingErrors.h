#pragma once
// Runs a piece of work that may fail with a German message for the user (a
// project, film or export that cannot be read or written) and hands the
// message to `show`; the program goes on. Header only.

#include <QString>
#include <functional>
#include <stdexcept>

// True when `work` ran through; false after `show` got the message.
template <typename Work>
bool RunShowingError(const std::function<void(const QString&)>& show, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::runtime_error& error) {  // tProjectError, tFilmError
    show(QString::fromUtf8(error.what()));
    return false;
  }
}
