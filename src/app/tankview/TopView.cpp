/*
 * Redraws the whole picture into raster_ and hands it to the tank view whenever the document,
 * theme or language changes in a way that shows. OnDrawn comes last, when the raster and the view
 * already hold the new picture.
 */
#include "TopView.h"

#include <QEvent>

#include "TankView.h"

tTopView::tTopView(tProjectDocument& document, tTheme& theme, tTankView& view)
    : QObject(&view), data_(document.Data()), theme_(theme), view_(view) {
  document.AddListener([this](const tDocumentChange& change) {
    if (change.Objects || change.Tank || change.Grid || change.Restored || change.Opened) Draw();
  });
  theme.AddListener([this] { Draw(); });
  view.installEventFilter(this);
}

void tTopView::Draw() {
  DrawVirtualTank(raster_, *data_.RippleTank, data_.Objects, theme_.Dark(), true, filters_,
                  colors_);
  view_.SetPicture(raster_.Image());
  if (OnDrawn) OnDrawn();
}

bool tTopView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Draw();
  return QObject::eventFilter(watched, event);
}
