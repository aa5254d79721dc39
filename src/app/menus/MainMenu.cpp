#include "MainMenu.h"

#include "AppStyle.h"
#include "ExampleProjects.h"
#include "QtStrings.h"
#include "RecentMenu.h"

tMainMenu::tMainMenu(const tMainMenuActions& actions, QWidget* parent) : QMenu(parent) {
  setObjectName("PopupMainMenu");
  MarkTallMenu(this);
  addAction(actions.New);
  addAction(actions.Open);
  recent_ = new tRecentMenu(this);
  addMenu(recent_);
  examples_ = addMenu(QStringLiteral("Beispielprojekte"));
  examples_->setObjectName("Beispielprojekte1");
  MarkTallMenu(examples_);
  // The examples with a menu caption, in the order of the examples' table.
  int index = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    if (example.MenuCaption.empty() || example.Further) continue;
    QAction* item = examples_->addAction(ToQString(example.MenuCaption));
    connect(item, &QAction::triggered, this, [this, index] {
      if (OnExample) OnExample(index);
    });
    ++index;
  }
  // After a separator, the further examples in their own submenu.
  examples_->addSeparator();
  QMenu* further = examples_->addMenu(QStringLiteral("Weitere Beispiele"));
  further->setObjectName("WeitereBeispiele1");
  int furtherIndex = 0;
  for (const tExampleProject& example : ExampleProjects()) {
    if (!example.Further) continue;
    QAction* item = further->addAction(ToQString(example.MenuCaption));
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
}
