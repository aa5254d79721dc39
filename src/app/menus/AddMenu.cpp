/*
 * Builds the menu of object kinds from one table and reports the chosen kind through OnAdd. The
 * constructor creates the actions without captions and Retranslate fills them in, at first and
 * after each language change. A right click goes through PopupAt, which stores a tank point for
 * the coming choice; the aboutToShow handler drops that point for other openings.
 */
#include "AddMenu.h"

#include <QCoreApplication>
#include <QEvent>

#include "AppStyle.h"

namespace {

struct tAddItem {
  // Both the German caption and the key for its translation: the macro only marks the text, and
  // Retranslate looks it up under the same context, "AddMenu".
  const char* Caption;  // UTF-8
  tObjectKind Kind;
  bool SeparatorAfter;
};

// clang-format off
constexpr tAddItem Items[] = {
    {QT_TRANSLATE_NOOP("AddMenu", "Punktförmiger Erreger"),                  tObjectKind::SingleExciter,   false},
    {QT_TRANSLATE_NOOP("AddMenu", "Linienförmiger Erreger"),                 tObjectKind::ParallelExciter, false},
    {QT_TRANSLATE_NOOP("AddMenu", "Wassertropfen"),                          tObjectKind::DropExciter,     false},
    {QT_TRANSLATE_NOOP("AddMenu", "Regenfeld"),                              tObjectKind::RandomExciter,   true},
    {QT_TRANSLATE_NOOP("AddMenu", "Gerade Wand"),                            tObjectKind::LinearWall,      false},
    {QT_TRANSLATE_NOOP("AddMenu", "Kreisförmige Wand"),                      tObjectKind::CircleWall,      false},
    {QT_TRANSLATE_NOOP("AddMenu", "Ellipsenförmige Wand"),                   tObjectKind::EllipseWall,     false},
    {QT_TRANSLATE_NOOP("AddMenu", "Rechteckförmige Wand"),                   tObjectKind::RectangleWall,   false},
    {QT_TRANSLATE_NOOP("AddMenu", "Parabolspiegel"),                         tObjectKind::ParabolicMirror, false},
    {QT_TRANSLATE_NOOP("AddMenu", "Spaltblende"),                            tObjectKind::SlitPlate,       true},
    {QT_TRANSLATE_NOOP("AddMenu", "Prisma mit 3-seitiger Grundfläche"),      tObjectKind::Prism3,          false},
    {QT_TRANSLATE_NOOP("AddMenu", "Prisma mit 4-seitiger Grundfläche"),      tObjectKind::Prism4,          false},
    {QT_TRANSLATE_NOOP("AddMenu", "Prisma mit 5-seitiger Grundfläche"),      tObjectKind::Prism5,          false},
    {QT_TRANSLATE_NOOP("AddMenu", "Prisma mit ellipsenförmiger Grundfläche"), tObjectKind::EllipsePrism,    true},
    {QT_TRANSLATE_NOOP("AddMenu", "Schirm"),                                 tObjectKind::Screen,          false},
};
// clang-format on

}  // namespace

tAddMenu::tAddMenu(QWidget* parent) : QMenu(parent) {
  setObjectName("PopupMenuAdd");
  MarkTallMenu(this);
  for (const tAddItem& item : Items) {
    const tObjectKind kind = item.Kind;
    // The caption only: a new object is named with its kind's German base name.
    connect(addAction(QString()), &QAction::triggered, this, [this, kind] {
      if (OnAdd) OnAdd(kind);
    });
    if (item.SeparatorAfter) addSeparator();
  }
  // Every opening but PopupAt's forgets the place of the last right click.
  connect(this, &QMenu::aboutToShow, this, [this] {
    // placing_ is cleared at once, so it covers a single opening. The place itself stays until the
    // next opening, and OnAdd's receiver can still read it through Place().
    if (!placing_) place_.reset();
    placing_ = false;
  });
  Retranslate();
}

void tAddMenu::PopupAt(QPoint global, tVector2f tankPoint) {
  place_ = tankPoint;
  // Must be set before popup, which emits aboutToShow while it runs; otherwise the handler would
  // forget the place just stored.
  placing_ = true;
  popup(global);
}

void tAddMenu::Retranslate() {
  const QList<QAction*> items = actions();
  qsizetype next = 0;
  for (const tAddItem& item : Items) {
    while (items[next]->isSeparator()) ++next;
    items[next++]->setText(QCoreApplication::translate("AddMenu", item.Caption));
  }
}

void tAddMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}
