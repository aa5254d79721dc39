#pragma once
// The main window: the editor column on the left (tank view with handles,
// property panels) and the 3D view with its play and zoom buttons on the
// right. The window wires its parts together and runs the handlers in the
// order the program's behaviour needs; the parts and the rules behind them
// live elsewhere (editor/, panels/, the core's procedures).
// Implemented in UVelmora3D.cpp (layout, start, projects, play controls, the
// frame pump), UVelmora3DEditing.cpp (selection, handles, property panels),
// UVelmora3DSettings.cpp (the settings panel and the theme),
// UVelmora3DCommands.cpp (adding, deleting, the project commands),
// UVelmora3DHistory.cpp (undo and redo) and UVelmora3DExports.cpp (the
// picture, the recording and the screen table).

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

#include "EditState.h"
#include "FormColors.h"
#include "FramePump.h"
#include "ImageCanvas.h"
#include "ObjectKinds.h"
#include "ObjectList.h"
#include "PanelRules.h"
#include "ProjectDialogs.h"
#include "TarvoClock.h"
#include "TarvoRandom.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoData.h"
#include "View3D.h"
#include "ViewRecording.h"

class tAddMenu;
class tChoiceMenu;
class tDialogInfo;
class tEditMenu;
class tMainMenu;
class tFramedPanel;
class tSettingsPanel;
class tLeftColumn;
class tTankView;
class tPropertyPanelWidget;
class tRecordingIndicator;

class tFormVelmora final : public QMainWindow {
 public:
  explicit tFormVelmora(tProgramData& data, QWidget* parent = nullptr);
  ~tFormVelmora() override;

  // First fill of the controls, then the project named on the command line
  // (an empty path opens nothing). Errors are shown in a message box.
  void FormShow(const QString& projectPath);

  // Opens a project file and refreshes the window; false (after a message
  // box) when it cannot be read, with the project as it was.
  bool OpenProjectFile(const QString& path);

  // ---- Objects: adding, duplicating, deleting, switching on and off ----
  void SpeedButtonAddObjectClick();  // the add menu at the mouse
  void AddObject(tObjectKind kind);  // an item of the add menu
  void SpeedButtonDeleteObjectClick();
  void MenuItemDuplicateClick();
  void SetSelectedObjectActive(bool on);  // "Objekt aktiv" of the edit menu
  void FocusSelectedObject();             // "Objekt fokussieren"

  // ---- The project commands ----
  void SpeedButtonMainMenuClick();  // the main menu at the mouse
  void MenuItemNewClick();
  void MenuItemOpenClick();
  void ItemLoadExampleClick(int index);  // position 0..19 in the example menu
  void MenuLoadExample(const std::string& resourceName);
  bool MenuItemSaveClick();    // true when the project was written
  bool MenuItemSaveAsClick();  // true when the project was written
  void Info1Click();           // the about box
  void ResetProgram();
  void UpdateProjectAfterLoading();
  // True when the user changed the project since it was loaded, made or
  // saved (undoing back to the saved state counts as unchanged).
  bool IsModified() const { return !undoStack_.isClean(); }

  // ---- The history ----
  static constexpr int MaxHistorySteps = 200;
  const QUndoStack& History() const { return undoStack_; }
  // Puts the project from the state `from` into `to` and refreshes the
  // window; `name` is the object to select when it exists. Undo and redo.
  void ApplyHistoryState(const tEditState& from, const tEditState& to, const tString& name);

  // ---- The exports ----
  void MenuItemSavePictureClick();     // "Bild speichern ...": the view as PNG
  void MenuItemStartRecordingClick();  // "Aufnahme starten ..."
  void MenuItemStopRecordingClick();   // "Aufnahme beenden": the film is written
  void MenuItemExportScreenClick();    // "Schirmdaten exportieren ...": CSV
  // Adds the film frames due now; the recording timer calls it every 40 ms.
  void RecordingTick();
  bool IsRecording() const { return recording_.IsRecording(); }
  const tViewRecording& Recording() const { return recording_; }
  tRecordingIndicator* RecordingIndicator() { return recordingIndicator_; }

  // Where the commands ask the user; tests put in their answers. The export
  // commands pass the path they suggest.
  std::function<QString(const QString& suggested)> ChoosePicturePath;
  std::function<QString(const QString& suggested)> ChooseFilmPath;
  std::function<QString(const QString& suggested)> ChooseTablePath;
  std::function<QString()> ChooseOpenPath;
  std::function<QString()> ChooseSavePath;
  std::function<tSaveAnswer()> AskToSave;
  std::function<void(const QString& message)> ShowError;

  QAction* Action(const char* name) const;
  tAddMenu* AddMenu() { return addMenu_; }
  tMainMenu* MainMenu() { return mainMenu_; }
  tEditMenu* EditMenu() { return editMenu_; }
  tDialogInfo* DialogInfo() { return dialogInfo_; }

  // ---- Play controls ----
  void SpeedButtonStartClick();      // start / pause
  void SpeedButtonNextFrameClick();  // one step while paused
  void SpeedButtonResetClick();      // flat water, phases and timers restarted
  void SpeedButtonSwitch3DClick();   // 3D when the button is down, else 2D
  void SpeedButtonZoomInClick();
  void SpeedButtonZoomOutClick();

  // ---- The object list and the selection ----
  // Rebuilds the list; the selection is lost.
  void UpdateObjectList();
  // Rebuilds the list and selects the object `name` (after adding or
  // duplicating): its panel and handles show, the maps are rebuilt.
  void UpdateObjectListAndSelectObjectByName(const tString& name);
  // Shows and fills the panel of the selected object, redraws the top view
  // and places the handles.
  void CheckListBoxObjectListClick();
  // Switches the object of list row `row` on or off (the tank row stays on)
  // and rebuilds both maps: the command behind the list's check marks.
  void CheckListBoxObjectListClickCheck(int32_t row, bool checked);
  // The index of the selected object, -1 for none.
  int32_t SelectedObject() const;
  tString SelectedName() const;  // empty when nothing is selected
  const tObjectList& ObjectList() const { return objectList_; }

  // ---- The tank view ----
  void UpdateVirtualTank();
  void ShowComponentsInVirtualTank(int32_t objectNr);  // -1 hides the handles
  void ImageVirtualTankClick(QPoint pixel);            // left click on the picture
  void PopupItemSelectObject(const QString& name);     // a choice of the choice menu
  void MoveShapeInVirtualTankAndSetObjectPosition(int32_t handle, QPoint pixel);
  void ShapeVirtualTankPosition1BackMouseUp();  // a drag ended: both maps rebuilt
  const std::vector<int32_t>& ClickedObjects() const { return clickedObjects_; }

  // ---- The property panels ----
  void HideObjectPanels();
  // Fills the panel of the object `objectNr` from its record.
  void ShowObjectProperties(tPropertyPanel panel, int32_t objectNr);
  // Fills the tank section of the settings panel from the tank; a slider
  // that moves writes its value back (at start the speed moves from 1 to 7).
  void ShowRippleTankProperties();

  // ---- The settings panel and the theme ----
  // Shows the settings panel while the latching settings button is down.
  void SpeedButtonSettingClick();
  void HideSettingsPanel();  // and releases the button
  // Applies a theme to the whole window; `store` keeps the choice for the
  // next start (a change by the user).
  void SetTheme(bool dark, bool store);
  bool IsDarkMode() const { return isDarkMode_; }
  const tFormColors& Colors() const { return colors_; }
  tSettingsPanel* SettingsPanel() { return settingsPanel_; }

  // ---- The frame pump ----
  // One pass of the pump; the timer calls it at the next due time.
  void PumpTick();
  // Something changed that the picture shows: draw it at the next due time.
  void RequestFrame();
  // The millisecond clock of the pump and of the exciters' timed drops (the
  // system's by default), and the generator of random drops and positions
  // (the program's one, seeded at start, by default). Tests put in their own.
  void SetClock(const tMillisecondClock* clock) { clock_ = clock; }
  void SetRandomGenerator(tRandomGenerator* random) { random_ = random; }
  // True while the pump has work pending (running, animating, or a frame due).
  bool IsPumpActive() const { return pumpTimer_.isActive(); }
  int FramesRequested() const { return framesRequested_; }

  tView3D* View() { return view_; }
  tLeftColumn* LeftColumn() { return leftColumn_; }
  tTankView* TankView();
  tPropertyPanelWidget* Panel(tPropertyPanel panel);
  tChoiceMenu* ChoiceMenu() { return choiceMenu_; }
  QToolButton* Button(const char* name) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static constexpr int ZoomControlsWidth = 212;  // the play and zoom buttons' strip
  void BuildLayout();
  void WireEditor();
  void PlaceZoomControls();
  void ShowPlayState();
  void SetCaption(const QString& caption);
  void BuildObstacleMaps();
  bool AnythingMoving() const;
  void SchedulePump();
  void AfterFrame();
  void WireSettings();
  void SetupCommands();
  QAction* MakeAction(const char* name, const QString& text, const QKeySequence& keys);
  void UpdateObjectActions();
  // True when the current project may be dropped: nothing unsaved, or the
  // user saved or discarded it.
  bool ConfirmDropChanges();
  bool SaveTo(const QString& path);
  // A change made by the user, named `text` ("Wand löschen"), about the object
  // `name`: one step of the history, unless the program made it (filling) or
  // a slider thumb or handle is still held (the step then waits for the release).
  void UserEdit(const QString& text, const tString& name);
  void FlushUserEdit();
  void CommitProgramChanges();  // the program's own changes: no step
  void StartNewHistory();       // a new, loaded or reset project
  void SetupHistory();
  void ShowObjectEditMenu(QPoint globalPosition);
  void SetComponentColors();
  void RenderFrameNow();
  // The settings panel's hint when the scene's waves are too short for the grid.
  void UpdateResolutionHint();
  void ShowRecordingState();
  QString SuggestedExportPath(const QString& suffix) const;

  // Panel handlers: a slider moved, a drop-mode button was chosen.
  void PropertySliderChanged(const tSliderRow& row, int32_t position);
  void DropModeChosen(bool random);

  tProgramData& data_;
  tObjectList objectList_;
  tImageCanvas imageWalls_{100, 100};
  tImageCanvas imagePrism_{100, 100};
  tImageCanvas virtualTank_{315, 315};
  tImageCanvas imageScreen_{313, 177};
  tTopViewFilters filters_;
  tTopViewColors topViewColors_{};
  bool isDarkMode_ = false;
  tFormColors colors_;
  std::vector<int32_t> clickedObjects_;  // ClickedObjects: the last click's picks
  QUndoStack undoStack_;
  tEditState committed_;  // the state the last step ended in
  QString pendingEdit_;   // a step waiting for a thumb or handle to be let go
  tString pendingName_;
  bool handleDragging_ = false;
  bool projectFromFile_ = false;  // ProjectFileName names a file (not an example)
  int filling_ = 0;               // > 0 while the program fills controls: no change by the user

  tLeftColumn* leftColumn_ = nullptr;
  tChoiceMenu* choiceMenu_ = nullptr;
  tAddMenu* addMenu_ = nullptr;
  tMainMenu* mainMenu_ = nullptr;
  tEditMenu* editMenu_ = nullptr;
  tDialogInfo* dialogInfo_ = nullptr;
  tView3D* view_ = nullptr;
  QLabel* caption3D_ = nullptr;  // shown until the first frame
  tFramedPanel* zoomControls_ = nullptr;
  tFramedPanel* separator_ = nullptr;
  tSettingsPanel* settingsPanel_ = nullptr;
  tRecordingIndicator* recordingIndicator_ = nullptr;

  QTimer pumpTimer_;
  tPumpTicks ticks_;
  const tMillisecondClock* clock_ = &SystemClock();
  tRandomGenerator* random_ = &ProcessRandom();
  bool frameDirty_ = true;
  int framesRequested_ = 0;

  tViewRecording recording_;
  QTimer recordingTimer_;  // every 40 ms while recording
};
