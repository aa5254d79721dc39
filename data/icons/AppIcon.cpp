#include "AppIcon.h"

#include <QString>

// The resource lives in a static library; this pulls it into the program.
static void InitIconResource() { Q_INIT_RESOURCE(velmora_icon); }

const std::vector<int>& ApplicationIconSizes() {
  static const std::vector<int> sizes = {VELMORA_ICON_SIZES};
  return sizes;
}

QIcon ApplicationIcon() {
  static const bool initialised = (InitIconResource(), true);
  (void)initialised;
  QIcon icon;
  for (int size : ApplicationIconSizes())
    icon.addFile(QStringLiteral(":/velmora/icon/%1.png").arg(size), QSize(size, size));
  return icon;
}
