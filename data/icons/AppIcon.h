#pragma once
// The application icon (a ripple tank seen from above), the same picture the
// desktop shows in its menu and for project files. Needs a QGuiApplication.

#include <QIcon>
#include <vector>

// The icon with one sharp pixmap for each rendered size.
QIcon ApplicationIcon();

// The rendered sizes in pixels (square), smallest first.
const std::vector<int>& ApplicationIconSizes();
