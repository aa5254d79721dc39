#include "AddMenu.h"

#include "AppStyle.h"

namespace {

struct tAddItem {
  const char* Caption;  // UTF-8
  tObjectKind Kind;
  bool SeparatorAfter;
};

// clang-format off
constexpr tAddItem Items[] = {
    {"Punktförmiger Erreger",                   tObjectKind::SingleExciter,   false},
    {"Linienförmiger Erreger",                  tObjectKind::ParallelExciter, false},
    {"Wassertropfen",                           tObjectKind::DropExciter,     false},
    {"Regenfeld",                               tObjectKind::RandomExciter,   true},
    {"Gerade Wand",                             tObjectKind::LinearWall,      false},
    {"Kreisförmige Wand",                       tObjectKind::CircleWall,      false},
    {"Ellipsenförmige Wand",                    tObjectKind::EllipseWall,     false},
    {"Rechteckförmige Wand",                    tObjectKind::RectangleWall,   true},
    {"Prisma mit 3-seitiger Grundfläche",       tObjectKind::Prism3,          false},
    {"Prisma mit 4-seitiger Grundfläche",       tObjectKind::Prism4,          false},
    {"Prisma mit 5-seitiger Grundfläche",       tObjectKind::Prism5,          false},
    {"Prisma mit ellipsenförmiger Grundfläche", tObjectKind::EllipsePrism,    true},
    {"Schirm",                                  tObjectKind::Screen,          false},
};
// clang-format on

}  // namespace

tAddMenu::tAddMenu(QWidget* parent) : QMenu(parent) {
  setObjectName("PopupMenuAdd");
  MarkTallMenu(this);
  for (const tAddItem& item : Items) {
    const tObjectKind kind = item.Kind;
    connect(addAction(QString::fromUtf8(item.Caption)), &QAction::triggered, this, [this, kind] {
      if (OnAdd) OnAdd(kind);
    });
    if (item.SeparatorAfter) addSeparator();
  }
}
