#pragma once
// The main window: the editor column on the left (tank view with handles,
// property panels) and the 3D view with its play and zoom buttons on the
// right. The window wires its parts together; its handlers forward to the
// document and the parts, and the parts show what the document announces.
// The project with its history, modified state, selection, file and caption
// is the document's (ProjectDocument.h), the top view's picture tTopView's,
// the tools on it are tTopViewTool's (tankview/), the frame pump is tPump
// (Pump.h), the recording is tRecordingControl (exports/), and the rules
// behind the widgets live in the editor's rules library.
// Implemented in UVelmora3D.cpp (layout, start, projects, play controls),
// UVelmora3DEditing.cpp (selection, handles, property panels),
// UVelmora3DSettings.cpp (the settings panel and the theme),
// UVelmora3DCommands.cpp (adding, deleting, the project commands),
// UVelmora3DHistory.cpp (undo, redo, and what the window shows of the
// document's announcements), UVelmora3DExports.cpp (the picture, the
// recording, the screen and probe tables) and UVelmora3DProbes.cpp (the
// probes, which are tProbeControl's). The play keys, the recent projects,
// the first-start card, the presentation mode and the key overview are
// parts of their own, gathered in tWindowComfort (WindowComfort.h).

#include <QLabel>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "CommandActions.h"
#include "FormColors.h"
#include "ImageCanvas.h"
#include "ObjectKinds.h"
#include "PanelRules.h"
#include "ProjectDocument.h"
#include "Pump.h"
#include "RasterCanvas.h"
#include "RasterImage.h"
#include "RecordingControl.h"
#include "SettingsRules.h"
#include "Theme.h"
#include "UTarvoCanvasProcedures.h"
#include "UTarvoData.h"
#include "UserQuestions.h"
#include "View3D.h"

class tAddMenu;
class tChoiceMenu;
class tDialogInfo;
class tEditMenu;
class tMainMenu;
class tPlayControls;
class tProbeControl;
class tSettingsPanel;
class tLeftColumn;
class tTankView;
class tTopView;
class tCommandStates;
class tSelectTool;
class tDropTool;
class tPropertyPanelWidget;
class tRulerTool;
class tTheoryDisplay;
class tMotionLayer;
class tWindowComfort;
class tProjectHints;

class tFormVelmora final : public QMainWindow {
 public:
  explicit tFormVelmora(tProgramData& data, QWidget* parent = nullptr);
  ~tFormVelmora() override;

  // Shows the window maximised, then FormShow: the program's start.
  void Start(const QString& projectPath);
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
  // True when the current project may be dropped: nothing unsaved, or the
  // user saved or discarded it.
  bool ConfirmDropChanges();
  void Info1Click();    // the about box
  void ResetProgram();  // "Neu" without the question: the document's New
  // A cancelled open: the theme again, nothing selected, the panels as after a load.
  void UpdateProjectAfterLoading();
  // What the window shows of another project (the document announces it).
  void ShowOpenedProject();

  // ---- The exports ----
  void MenuItemSavePictureClick();      // "Bild speichern ...": the view as PNG
  void MenuItemStartRecordingClick();   // "Aufnahme starten ..."
  void MenuItemStopRecordingClick();    // "Aufnahme beenden": the film is written
  void MenuItemExportScreenClick();     // "Schirmdaten exportieren ...": CSV
  void MenuItemExportProbesClick();     // "Messdaten exportieren ...": CSV
  void SaveProbeSound(int32_t number);  // "Als WAV speichern" of a probe

  // ---- Play controls ----
  void SpeedButtonStartClick();      // start / pause
  void SpeedButtonNextFrameClick();  // one step while paused
  void SpeedButtonResetClick();      // flat water, phases and timers restarted
  void SpeedButtonFirePulseClick();  // every enabled pulse exciter fires
  void SpeedButtonSwitch3DClick();   // 3D when the button is down, else 2D
  void SpeedButtonZoomInClick();
  void SpeedButtonZoomOutClick();

  // ---- The object list and the selection ----
  // Shows and fills the panel of the selected object (the tank section for
  // the tank row, none for no row), places the handles and shows the delete
  // button while an object is selected: what the selection announces.
  void CheckListBoxObjectListClick();
  // Switches the object of list row `row` on or off (the tank row stays on)
  // and rebuilds both maps: the command behind the list's check marks.
  void CheckListBoxObjectListClickCheck(int32_t row, bool checked);
  // The index of the selected object, -1 for none.
  int32_t SelectedObject() const;
  tString SelectedName() const;  // empty when nothing is selected
  const tObjectList& ObjectList() const;

  // ---- The tank view ----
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
  // Fills the tank section of the settings panel from the tank; a control
  // that moves writes its value back (at start the speed moves from 1 to 7).
  void ShowRippleTankProperties();

  // ---- The settings panel and the theme ----
  // Shows the settings panel while the latching settings button is down.
  void SpeedButtonSettingClick();
  void HideSettingsPanel();  // and releases the button
  // Applies a theme to the whole window; `store` keeps the choice for the
  // next start (a change by the user).
  void SetTheme(bool dark, bool store);
  bool IsDarkMode() const { return theme_.Dark(); }

  // ---- The parts ----
  tProjectDocument& Document() { return *document_; }
  tPump& Pump() { return *pump_; }
  tRecordingControl& Recording() { return *recording_; }
  tProbeControl& Probes() { return *probes_; }
  const tCommandActions& Commands() const { return actions_; }
  tView3D* View() { return view_; }
  tPlayControls* PlayControls() { return playControls_; }
  tLeftColumn* LeftColumn() { return leftColumn_; }
  tTankView* TankView();
  // The top view's picture, drawn whenever what it shows changes.
  tTopView& TopView() { return *topView_; }
  // The measuring ruler on the top view (view state, never saved); its
  // Line() is what other views draw of it.
  tRulerTool* Ruler() { return ruler_; }
  // "Theorie einblenden": the predictions over the top view and the 3D view.
  tTheoryDisplay& Theory() { return *theory_; }
  tMotionLayer* MotionLayer() { return motionLayer_; }
  tPropertyPanelWidget* Panel(tPropertyPanel panel);
  tSettingsPanel* SettingsPanel() { return settingsPanel_; }
  tChoiceMenu* ChoiceMenu() { return choiceMenu_; }
  tAddMenu* AddMenu() { return addMenu_; }
  tMainMenu* MainMenu() { return mainMenu_; }
  tEditMenu* EditMenu() { return editMenu_; }
  tDialogInfo* DialogInfo() { return dialogInfo_; }
  // The play keys, the recent projects, the card, the presentation mode.
  tWindowComfort& Comfort() { return *comfort_; }
  // The mode a project runs in and the lines about it and the tank's edges.
  tProjectHints& Hints() { return *hints_; }

  // Where the commands ask the user; tests put in their answers.
  tUserQuestions Ask;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // ---- Wiring ----
  void BuildLayout();
  void WireEditor();
  void WireSettings();
  void WireCommands();
  void WireHistory();
  void WireProbes();
  void WireComfort();
  void WireTheme();

  void RequestFrame() { pump_->RequestFrame(); }
  // The window's title, the document's caption; shown again in a new language.
  void ShowCaption();
  bool SaveTo(const QString& path);
  void ShowObjectEditMenu(QPoint globalPosition);
  // The settings panel's hint when the scene's waves are too short for the grid.
  void UpdateResolutionHint();
  // The selected periodic exciter's panel reads out its wave for the
  // frequency, tank speed, grid and mode in force; a selected slit plate's
  // says what the grid in force makes of its slits.
  void UpdateWaveReadout();
  void ShowReadouts(tPropertyPanel panel, const tObjects& object);
  // After a grid size change (chosen, undone or redone; the document restarted
  // the water, the maps and the objects): the top view, the hints, the readout.
  void ShowNewGrid();
  QString SuggestedExportPath(const QString& suffix) const;
  void AfterFrame();

  // Panel handlers: a slider moved, a drop-mode button was chosen, a control
  // of the tank section changed.
  void PropertySliderChanged(const tSliderRow& row, int32_t position, bool held);
  void DropModeChosen(bool random);
  void TankSettingChanged(const tTankRow& row, int32_t value, bool held);
  // The panel of the selected object shows its values as they are now.
  void ShowSelectedProperties();

  tProgramData& data_;
  std::unique_ptr<tProjectDocument> document_;
  std::unique_ptr<tPump> pump_;
  std::unique_ptr<tRecordingControl> recording_;
  std::unique_ptr<tProbeControl> probes_;
  std::unique_ptr<tTheoryDisplay> theory_;
  std::unique_ptr<tWindowComfort> comfort_;
  std::unique_ptr<tProjectHints> hints_;
  tCommandActions actions_{};
  std::unique_ptr<tCommandStates> commandStates_;  // what the commands show of the project
  std::unique_ptr<tSelectTool> selectTool_;        // select-and-drag on the top view
  std::unique_ptr<tDropTool> dropTool_;            // Ctrl + click: a drop

  // The rasters behind the tank: the obstacle maps (the document draws
  // them on the core's raster, as every shell does), the screen graph.
  tRasterCanvas imageWalls_{100, 100};
  tRasterCanvas imagePrism_{100, 100};
  tRasterCanvas imageScreen_{313, 177};
  tTheme theme_;
  tTopView* topView_ = nullptr;          // the tank view's
  std::vector<int32_t> clickedObjects_;  // ClickedObjects: the last click's picks

  tLeftColumn* leftColumn_ = nullptr;
  tChoiceMenu* choiceMenu_ = nullptr;
  tAddMenu* addMenu_ = nullptr;
  tMainMenu* mainMenu_ = nullptr;
  tEditMenu* editMenu_ = nullptr;
  tDialogInfo* dialogInfo_ = nullptr;
  tView3D* view_ = nullptr;
  QLabel* caption3D_ = nullptr;  // shown until the first frame
  tPlayControls* playControls_ = nullptr;
  tSettingsPanel* settingsPanel_ = nullptr;
  tRulerTool* ruler_ = nullptr;
  tMotionLayer* motionLayer_ = nullptr;  // the moving exciters on the top view
};
