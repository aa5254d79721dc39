// The window's commands: adding, duplicating, deleting and switching objects
// (the add and edit menus), and the project commands of the main menu — new,
// open, the examples, save, the about box and exit — with the question
// before unsaved changes are dropped.

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include "AddMenu.h"
#include "CameraFocus.h"
#include "DialogInfo.h"
#include "EditMenu.h"
#include "ExampleProjects.h"
#include "ExampleResources.h"
#include "Language.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "PlayControls.h"
#include "ProbeControl.h"
#include "ProjectHints.h"
#include "QtStrings.h"
#include "RecentMenu.h"
#include "RulerTool.h"
#include "SelectTool.h"
#include "SettingsPanel.h"
#include "ShowingErrors.h"
#include "TankView.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UVelmora3D.h"

void tFormVelmora::WireCommands() {
  // ---- The project commands ----
  const tMainMenuActions& file = actions_.File;
  connect(file.New, &QAction::triggered, this, [this] { MenuItemNewClick(); });
  connect(file.Open, &QAction::triggered, this, [this] { MenuItemOpenClick(); });
  connect(file.Save, &QAction::triggered, this, [this] { MenuItemSaveClick(); });
  connect(file.SaveAs, &QAction::triggered, this, [this] { MenuItemSaveAsClick(); });
  connect(file.About, &QAction::triggered, this, [this] { Info1Click(); });
  connect(file.Exit, &QAction::triggered, this, [this] { close(); });
  connect(file.SavePicture, &QAction::triggered, this, [this] { MenuItemSavePictureClick(); });
  connect(file.StartRecording, &QAction::triggered, this,
          [this] { MenuItemStartRecordingClick(); });
  connect(file.StopRecording, &QAction::triggered, this, [this] { MenuItemStopRecordingClick(); });
  connect(file.ExportScreen, &QAction::triggered, this, [this] { MenuItemExportScreenClick(); });
  connect(file.ExportProbes, &QAction::triggered, this, [this] { MenuItemExportProbesClick(); });
  mainMenu_ = new tMainMenu(file, this);
  mainMenu_->OnExample = [this](int index) { ItemLoadExampleClick(index); };
  mainMenu_->OnFurtherExample = [this](int index) {
    if (ConfirmDropChanges()) MenuLoadExample(FurtherExampleResourceName(index));
  };
  connect(leftColumn_->MainMenuButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonMainMenuClick(); });

  // ---- The objects ----
  addMenu_ = new tAddMenu(this);
  addMenu_->OnAdd = [this](tObjectKind kind) { AddObject(kind); };
  connect(leftColumn_->AddButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonAddObjectClick(); });
  selectTool_->OnMenu = [this](QPoint at, QPoint pixel) {
    TankView()->EndDrags();
    addMenu_->PopupAt(at, SlotAtPixel(TankView()->Size(), {pixel.x(), pixel.y()}));
  };

  connect(actions_.Duplicate, &QAction::triggered, this, [this] { MenuItemDuplicateClick(); });
  connect(actions_.Active, &QAction::triggered, this,
          [this](bool on) { SetSelectedObjectActive(on); });
  connect(actions_.Remove, &QAction::triggered, this, [this] { SpeedButtonDeleteObjectClick(); });
  connect(leftColumn_->DeleteButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonDeleteObjectClick(); });
  editMenu_ = new tEditMenu(actions_.Duplicate, actions_.Active, actions_.Remove, this);
  connect(editMenu_->Focus(), &QAction::triggered, this, [this] { FocusSelectedObject(); });
  TankView()->OnHandleRightClick = [this](int, QPoint at) { ShowObjectEditMenu(at); };

  dialogInfo_ = new tDialogInfo(this);
  setAcceptDrops(true);
}

// ---- Objects ----

void tFormVelmora::SpeedButtonAddObjectClick() {
  TankView()->EndDrags();  // the menu takes the mouse
  addMenu_->popup(QCursor::pos());
}

void tFormVelmora::AddObject(tObjectKind kind) {
  // The new object selected, its panel shows; at the right click that opened the menu.
  document_->AddObject(kind, pump_->Random(), addMenu_->Place());
}

void tFormVelmora::SpeedButtonDeleteObjectClick() {
  document_->DeleteSelected();  // nothing selected: the panel and the handles go
}

void tFormVelmora::MenuItemDuplicateClick() {
  // Nothing selected: nothing made, nothing changes; else the copy is selected.
  document_->DuplicateSelected();
}

void tFormVelmora::SetSelectedObjectActive(bool on) {
  const int32_t row = document_->List().SelectedRow();
  if (SelectedObject() < 0 || row < 0) return;
  CheckListBoxObjectListClickCheck(row, on);
}

void tFormVelmora::FocusSelectedObject() {
  const int32_t index = SelectedObject();
  if (index < 0 || data_.RippleTank->Mode2D) return;
  if (const auto target = FocusPoint(data_.Objects[index], *data_.RippleTank)) {
    FocusCamera(*data_.Camera, *target);
    RequestFrame();
  }
}

void tFormVelmora::ShowObjectEditMenu(QPoint globalPosition) {
  TankView()->EndDrags();  // the menu takes the mouse
  if (SelectedObject() < 0) return;
  editMenu_->Open(globalPosition, !data_.RippleTank->Mode2D);
}

// ---- The project commands ----

void tFormVelmora::SpeedButtonMainMenuClick() {
  TankView()->EndDrags();  // the menu takes the mouse
  mainMenu_->popup(QCursor::pos());
}

bool tFormVelmora::ConfirmDropChanges() {
  // A thumb still held or a drag cut short is a change like any other.
  TankView()->EndDrags();
  document_->EndGesture();
  if (!document_->IsModified()) return true;
  switch (Ask.AskToSave()) {
    case tSaveAnswer::Save:
      return MenuItemSaveClick();
    case tSaveAnswer::Discard:
      return true;
    case tSaveAnswer::Cancel:
      return false;
  }
  return false;
}

void tFormVelmora::MenuItemNewClick() {
  if (!ConfirmDropChanges()) return;
  ResetProgram();
}

void tFormVelmora::ResetProgram() { document_->New(); }

void tFormVelmora::MenuItemOpenClick() {
  if (!ConfirmDropChanges()) return;
  const QString path = Ask.ChooseOpenPath();
  if (path.isEmpty()) {
    // Cancelled: the refresh runs, the project stays.
    document_->Fill([this] { UpdateProjectAfterLoading(); });
    return;
  }
  OpenProjectFile(path);
}

void tFormVelmora::ItemLoadExampleClick(int index) {
  if (!ConfirmDropChanges()) return;
  MenuLoadExample(ExampleResourceName(index));
}

void tFormVelmora::MenuLoadExample(const std::string& resourceName) {
  if (resourceName.empty()) return;
  if (!RunShowingError(Ask.ShowError,
                       [&] { document_->OpenExample(resourceName, ExampleResources()); }))
    return;
}

// A cancelled open: the theme again, nothing selected, and the refresh of a
// project just opened, for the project as it is.
void tFormVelmora::UpdateProjectAfterLoading() {
  SetTheme(theme_.Dark(), false);
  ClearObjectListSelection(document_->List());
  ShowOpenedProject();
}

// Another project (new, loaded, an example, the start's): no settings panel
// and no object panel, the tank section and the display settings as the
// project has them, the play buttons for the paused tank and the view button
// for its mode. The document already flattened the water, restarted the
// objects, drew the maps and rebuilt the list; the selection, the top view,
// the ruler and the probes follow by themselves.
void tFormVelmora::ShowOpenedProject() {
  HideSettingsPanel();
  HideObjectPanels();
  ShowRippleTankProperties();
  settingsPanel_->ShowScene(data_.Scene);
  playControls_->ShowPlayState(data_.RippleTank->Paused);
  playControls_->Switch3D()->setChecked(!data_.RippleTank->Mode2D);
  RequestFrame();
}

bool tFormVelmora::MenuItemSaveClick() {
  // A project that came from a file goes back there; a new one or an
  // example asks where.
  if (!document_->File().empty()) return SaveTo(QString::fromStdString(document_->File()));
  return MenuItemSaveAsClick();
}

bool tFormVelmora::MenuItemSaveAsClick() {
  const QString path = Ask.ChooseSavePath();
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool tFormVelmora::SaveTo(const QString& path) {
  const std::string file = path.toStdString();
  // What is saved is a step of its own: Save ends an open gesture.
  if (!RunShowingError(Ask.ShowError, [&] { WriteFileAtomically(file, document_->Save()); }))
    return false;
  document_->MarkSaved(file);  // undoing back to here means nothing is unsaved
  mainMenu_->Recent()->Add(path);
  return true;
}

void tFormVelmora::Info1Click() {
  dialogInfo_->SetTheme(theme_.Dark(), theme_.Colors());
  SetTheme(theme_.Dark(), false);
  dialogInfo_->open();  // modal for the window, without blocking the pump
}

// ---- A project file dropped on the window ----

void tFormVelmora::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void tFormVelmora::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  if (!ConfirmDropChanges()) return;
  OpenProjectFile(urls.front().toLocalFile());
}
