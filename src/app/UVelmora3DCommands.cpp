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
#include "ExportDialogs.h"
#include "LeftColumn.h"
#include "MainMenu.h"
#include "QtStrings.h"
#include "SettingsPanel.h"
#include "TankView.h"
#include "UTarvoDiskProcedures.h"
#include "UTarvoObjectProcedures.h"
#include "UVelmora3D.h"

QAction* tFormVelmora::MakeAction(const char* name, const QString& text, const QKeySequence& keys) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcut(keys);
  // Added to the window: the keys work anywhere in it, with every menu closed.
  addAction(action);
  return action;
}

QAction* tFormVelmora::Action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void tFormVelmora::SetupCommands() {
  ChooseOpenPath = [this] { return ChoosePath(*MakeOpenDialog(this)); };
  ChooseSavePath = [this] { return ChoosePath(*MakeSaveDialog(this)); };
  ChoosePicturePath = [this](const QString& suggested) {
    return ChoosePath(*MakePictureDialog(this, suggested));
  };
  ChooseFilmPath = [this](const QString& suggested) {
    return ChoosePath(*MakeFilmDialog(this, suggested));
  };
  ChooseTablePath = [this](const QString& suggested) {
    return ChoosePath(*MakeTableDialog(this, suggested));
  };
  AskToSave = [this] { return AskToSaveChanges(this); };
  ShowError = [this](const QString& message) {
    QMessageBox::warning(this, QStringLiteral("Velmora3D"), message);
  };

  // ---- The project commands ----
  const tMainMenuActions file{
      MakeAction("Neu1", QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N)),
      MakeAction("ffnen1", QStringLiteral("Öffnen ..."), QKeySequence(Qt::CTRL | Qt::Key_O)),
      MakeAction("Speichern1", QStringLiteral("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S)),
      MakeAction("SpeichernUnter1", QStringLiteral("Speichern unter ..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
      MakeAction("Rueckgaengig1", QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
      MakeAction("Wiederholen1", QStringLiteral("Wiederholen"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)),
      MakeAction("Info1", QStringLiteral("Über Velmora3D"), {}),
      MakeAction("Beenden1", QStringLiteral("Beenden"), {}),
      MakeAction("BildSpeichern1", QStringLiteral("Bild speichern ..."), {}),
      MakeAction("AufnahmeStarten1", QStringLiteral("Aufnahme starten ..."), {}),
      MakeAction("AufnahmeBeenden1", QStringLiteral("Aufnahme beenden"), {}),
      MakeAction("SchirmdatenExportieren1", QStringLiteral("Schirmdaten exportieren ..."), {})};
  connect(file.New, &QAction::triggered, this, [this] { MenuItemNewClick(); });
  connect(file.Open, &QAction::triggered, this, [this] { MenuItemOpenClick(); });
  connect(file.Save, &QAction::triggered, this, [this] { MenuItemSaveClick(); });
  connect(file.SaveAs, &QAction::triggered, this, [this] { MenuItemSaveAsClick(); });
  file.Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(file.About, &QAction::triggered, this, [this] { Info1Click(); });
  connect(file.Exit, &QAction::triggered, this, [this] { close(); });
  connect(file.SavePicture, &QAction::triggered, this, [this] { MenuItemSavePictureClick(); });
  connect(file.StartRecording, &QAction::triggered, this,
          [this] { MenuItemStartRecordingClick(); });
  connect(file.StopRecording, &QAction::triggered, this, [this] { MenuItemStopRecordingClick(); });
  connect(file.ExportScreen, &QAction::triggered, this, [this] { MenuItemExportScreenClick(); });
  mainMenu_ = new tMainMenu(file, this);
  mainMenu_->OnExample = [this](int index) { ItemLoadExampleClick(index); };
  connect(leftColumn_->MainMenuButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonMainMenuClick(); });

  // ---- The objects ----
  addMenu_ = new tAddMenu(this);
  addMenu_->OnAdd = [this](tObjectKind kind) { AddObject(kind); };
  connect(leftColumn_->AddButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonAddObjectClick(); });
  TankView()->OnRightClick = [this](QPoint at) { addMenu_->popup(at); };

  QAction* duplicate = MakeAction("Objektduplizieren1", QStringLiteral("Objekt duplizieren"),
                                  QKeySequence(Qt::CTRL | Qt::Key_D));
  QAction* active = MakeAction("ObjektAktiv1", QStringLiteral("Objekt aktiv"), {});
  active->setCheckable(true);
  QAction* remove = MakeAction("Objectlschen1", QStringLiteral("Object löschen..."),
                               QKeySequence(Qt::Key_Delete));
  connect(duplicate, &QAction::triggered, this, [this] { MenuItemDuplicateClick(); });
  connect(active, &QAction::triggered, this, [this](bool on) { SetSelectedObjectActive(on); });
  connect(remove, &QAction::triggered, this, [this] { SpeedButtonDeleteObjectClick(); });
  connect(leftColumn_->DeleteButton(), &QToolButton::clicked, this,
          [this] { SpeedButtonDeleteObjectClick(); });
  editMenu_ = new tEditMenu(duplicate, active, remove, this);
  connect(editMenu_->Focus(), &QAction::triggered, this, [this] { FocusSelectedObject(); });
  TankView()->OnHandleRightClick = [this](int, QPoint at) { ShowObjectEditMenu(at); };

  dialogInfo_ = new tDialogInfo(this);
  setAcceptDrops(true);
  ShowRecordingState();
  UpdateObjectActions();
}

// The commands on the selected object are there only while one is selected;
// "Objekt aktiv" shows its state.
void tFormVelmora::UpdateObjectActions() {
  if (!Action("ObjektAktiv1")) return;  // before the commands exist
  const int32_t index = SelectedObject();
  const bool selected = index >= 0;
  for (const char* name : {"Objektduplizieren1", "ObjektAktiv1", "Objectlschen1"})
    Action(name)->setEnabled(selected);
  Action("ObjektAktiv1")->setChecked(selected && ShowsEnabled(data_.Objects[index]));
  Action("SchirmdatenExportieren1")
      ->setEnabled(selected && KindOf(data_.Objects[index]) == tObjectKind::Screen);
}

// ---- Objects ----

void tFormVelmora::SpeedButtonAddObjectClick() { addMenu_->popup(QCursor::pos()); }

void tFormVelmora::AddObject(tObjectKind kind) {
  const tString name = AddDefaultObject(data_.Objects, kind, *random_);
  if (name.empty()) return;
  UserEdit(ToQString(name) + QStringLiteral(" hinzufügen"), name);
  UpdateObjectListAndSelectObjectByName(name);
}

void tFormVelmora::SpeedButtonDeleteObjectClick() {
  const int32_t index = SelectedObject();
  const tString name = index >= 0 ? data_.Objects[index].Name : tString();
  if (DeleteObject(data_.Objects, index))
    UserEdit(ToQString(name) + QStringLiteral(" löschen"), name);
  UpdateObjectList();
  UpdateVirtualTank();
  BuildObstacleMaps();
  ShowComponentsInVirtualTank(-1);
  HideObjectPanels();
  leftColumn_->DeleteButton()->hide();
  UpdateObjectActions();
  RequestFrame();
}

void tFormVelmora::MenuItemDuplicateClick() {
  const int32_t index = SelectedObject();
  const tString name = DuplicateObject(data_.Objects, index);
  if (name.empty()) return;  // nothing selected: nothing made, nothing changes
  UserEdit(ToQString(data_.Objects[index].Name) + QStringLiteral(" duplizieren"), name);
  UpdateObjectListAndSelectObjectByName(name);
}

void tFormVelmora::SetSelectedObjectActive(bool on) {
  const int32_t row = objectList_.SelectedRow();
  if (SelectedObject() < 0 || row < 0) return;
  CheckListBoxObjectListClickCheck(row, on);
}

void tFormVelmora::FocusSelectedObject() {
  const int32_t index = SelectedObject();
  if (index < 0 || data_.RippleTank->Mode2D) return;
  if (const auto target = FocusPoint(data_.Objects[index])) {
    FocusCamera(*data_.Camera, *target);
    RequestFrame();
  }
}

void tFormVelmora::ShowObjectEditMenu(QPoint globalPosition) {
  if (SelectedObject() < 0) return;
  UpdateObjectActions();
  editMenu_->Open(globalPosition, !data_.RippleTank->Mode2D);
}

// ---- The project commands ----

void tFormVelmora::SpeedButtonMainMenuClick() { mainMenu_->popup(QCursor::pos()); }

bool tFormVelmora::ConfirmDropChanges() {
  if (!IsModified()) return true;
  switch (AskToSave()) {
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
  leftColumn_->DeleteButton()->hide();
}

void tFormVelmora::ResetProgram() {
  SetDefaults(data_);
  SetCaption(QStringLiteral("Velmora3D - []"));
  SpeedButtonResetClick();
  UpdateObjectList();
  UpdateVirtualTank();
  BuildObstacleMaps();
  ShowComponentsInVirtualTank(-1);
  HideSettingsPanel();
  HideObjectPanels();
  ShowRippleTankProperties();
  settingsPanel_->ShowScene(data_.Scene);
  ShowPlayState();
  Button("SpeedButtonSwitch3D")->setChecked(true);
  projectFromFile_ = false;
  StartNewHistory();
  UpdateObjectActions();
  RequestFrame();
}

void tFormVelmora::MenuItemOpenClick() {
  if (!ConfirmDropChanges()) return;
  const QString path = ChooseOpenPath();
  if (path.isEmpty()) {
    UpdateProjectAfterLoading();  // cancelled: the refresh runs, the project stays
    CommitProgramChanges();
    return;
  }
  OpenProjectFile(path);
}

void tFormVelmora::ItemLoadExampleClick(int index) {
  if (!ConfirmDropChanges()) return;
  MenuLoadExample(ExampleResourceName(index));
}

void tFormVelmora::MenuLoadExample(const std::string& resourceName) {
  try {
    const auto result = OpenExampleProject(data_, resourceName, ExampleResources());
    if (!result) return;
    SetCaption(ToQString(result->Caption));
    projectFromFile_ = false;
    UpdateProjectAfterLoading();
    StartNewHistory();
  } catch (const tProjectError& error) {
    ShowError(QString::fromUtf8(error.what()));
  }
}

// After a load (or a cancelled open): the theme again, lists, top view and
// maps, no panel, no handles, the tank section and the display settings as
// loaded, the play buttons for the paused tank and the view button for the
// stored mode. The load itself already flattened the water and restarted
// the objects.
void tFormVelmora::UpdateProjectAfterLoading() {
  SetTheme(isDarkMode_, false);
  UpdateObjectList();
  UpdateVirtualTank();
  BuildObstacleMaps();
  HideSettingsPanel();
  HideObjectPanels();
  leftColumn_->DeleteButton()->hide();
  ShowRippleTankProperties();
  settingsPanel_->ShowScene(data_.Scene);
  ShowComponentsInVirtualTank(-1);
  ShowPlayState();
  Button("SpeedButtonSwitch3D")->setChecked(!data_.RippleTank->Mode2D);
  UpdateObjectActions();
  RequestFrame();
}

bool tFormVelmora::MenuItemSaveClick() {
  // A project that came from a file goes back there; a new one or an
  // example asks where.
  if (projectFromFile_ && !data_.ProjectFileName.empty())
    return SaveTo(ToQString(data_.ProjectFileName));
  return MenuItemSaveAsClick();
}

bool tFormVelmora::MenuItemSaveAsClick() {
  const QString path = ChooseSavePath();
  if (path.isEmpty()) return false;
  return SaveTo(path);
}

bool tFormVelmora::SaveTo(const QString& path) {
  try {
    SaveProject(data_, path.toStdString());
  } catch (const tProjectError& error) {
    ShowError(QString::fromUtf8(error.what()));
    return false;
  }
  data_.ProjectFileName = FromQString(path);
  projectFromFile_ = true;
  undoStack_.setClean();  // undoing back to here means nothing is unsaved
  SetCaption(QStringLiteral("Velmora3D - [") + path + QStringLiteral("]"));
  return true;
}

void tFormVelmora::Info1Click() {
  dialogInfo_->SetTheme(isDarkMode_, colors_);
  SetTheme(isDarkMode_, false);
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
