#include "ChoiceMenu.h"

#include "AppStyle.h"

tChoiceMenu::tChoiceMenu(QWidget* parent) : QMenu(parent) {
  setObjectName("PopupMenuSelectObject");
  MarkTallMenu(this);
}

void tChoiceMenu::Open(const QStringList& names, const QPoint& globalPosition) {
  clear();
  for (const QString& name : names) {
    // The name as it is: an "&" in it is no accelerator marker.
    QString caption = name;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = addAction(caption);
    connect(item, &QAction::triggered, this, [this, name] {
      if (OnChoose) OnChoose(name);
    });
  }
  popup(globalPosition);
}
