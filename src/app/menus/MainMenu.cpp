#include "MainMenu.h"

#include <QCoreApplication>
#include <QEvent>

#include "AppStyle.h"
#include "ExampleProjects.h"
#include "Language.h"
#include "QtStrings.h"
#include "RecentMenu.h"

tMainMenu::tMainMenu(const tMainMenuActions& actions, QWidget* parent) : QMenu(parent) {
  setObjectName("PopupMainMenu");
  MarkTallMenu(this);
  addAction(actions.New);
  addAction(actions.Open);
  recent_ = new tRecentMenu(this);
  addMenu(recent_);
  examples_ = addMenu(QString());
  examples_->setObjectName("Beispielprojekte1");
  MarkTallMenu(examples_);
  // The examples with a menu caption, in the order of the examples' table.
  int index = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    if (example.MenuCaption.empty() || example.Further) continue;
    QAction* item = examples_->addAction(QString());
    captions_.push_back({item, example.MenuCaption});
    connect(item, &QAction::triggered, this, [this, index] {
      if (OnExample) OnExample(index);
    });
    ++index;
  }
  // After a separator, the further examples in their own submenu.
  examples_->addSeparator();
  further_ = examples_->addMenu(QString());
  further_->setObjectName("WeitereBeispiele1");
  MarkTallMenu(further_);  // its examples as easy to hit as the others
  int furtherIndex = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    if (!example.Further) continue;
    QAction* item = further_->addAction(QString());
    captions_.push_back({item, example.MenuCaption});
    connect(item, &QAction::triggered, this, [this, furtherIndex] {
      if (OnFurtherExample) OnFurtherExample(furtherIndex);
    });
    ++furtherIndex;
  }
  addSeparator();
  addAction(actions.Save);
  addAction(actions.SaveAs);
  addAction(actions.Undo);
  addAction(actions.Redo);
  addSeparator();
  addAction(actions.SavePicture);
  addAction(actions.StartRecording);
  addAction(actions.StopRecording);
  addAction(actions.ExportScreen);
  addAction(actions.ExportProbes);
  addSeparator();
  addAction(actions.Presentation);
  addAction(actions.Shortcuts);
  addAction(actions.About);
  addAction(actions.Exit);
  Retranslate();
}

void tMainMenu::Retranslate() {
  examples_->setTitle(QCoreApplication::translate("MainMenu", "Beispielprojekte"));
  further_->setTitle(QCoreApplication::translate("MainMenu", "Weitere Beispiele"));
  for (const auto& [item, caption] : captions_) item->setText(Translated("Examples", caption));
}

void tMainMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}
