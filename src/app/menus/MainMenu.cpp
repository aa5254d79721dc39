/*
 * Assembles the main menu from the window's actions and from submenus for recent files and
 * examples. Example items and group menus start without text; captions_ and groups_ pair each with
 * its German source, from which Retranslate sets the text at the end of the constructor and on a
 * language change. The command actions are not translated here, as their texts belong to the
 * window.
 */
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
    // Skipped entries do not advance index, so it counts shown items, not table rows: if the
    // second row is skipped, the third reports 1.
    if (example.MenuCaption.empty() || example.Further()) continue;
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
  // Its groups, each a submenu of its own; an item reports the example's
  // position among the further examples.
  const std::vector<const tExampleProject*> further = ::FurtherExamples();
  for (const tExampleGroup group : FurtherGroups) {
    QMenu* submenu = further_->addMenu(QString());
    MarkTallMenu(submenu);
    groups_.push_back({submenu, ExampleGroupTitle(group)});
    // Each group scans the whole list, so i stays the position among all further examples: a group
    // whose first member is at position 3 reports 3 for its first item, not 0. The lambda copies
    // i, and nothing keeps a pointer into the local vector.
    for (size_t i = 0; i < further.size(); ++i) {
      if (further[i]->Group != group) continue;
      QAction* item = submenu->addAction(QString());
      captions_.push_back({item, further[i]->MenuCaption});
      connect(item, &QAction::triggered, this, [this, i] {
        if (OnFurtherExample) OnFurtherExample(static_cast<int>(i));
      });
    }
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
  // Has to come after all submenus and items exist, since it uses examples_ and further_ and fills
  // only what the two lists already hold.
  Retranslate();
}

void tMainMenu::Retranslate() {
  examples_->setTitle(QCoreApplication::translate("MainMenu", "Beispielprojekte"));
  further_->setTitle(QCoreApplication::translate("MainMenu", "Weitere Beispiele"));
  for (const auto& [item, caption] : captions_) item->setText(Translated("Examples", caption));
  for (const auto& [menu, title] : groups_) menu->setTitle(Translated("Examples", title));
}

void tMainMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}
