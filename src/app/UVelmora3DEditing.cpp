// The window's editing handlers: the object list and the selection, the tank
// view's click, choice menu and handle drags, and the property panels. Each
// handler calls the rules (HandlePlacement.h, PanelRules.h) and the core's
// procedures in the order the program's behaviour needs.

#include "ChoiceMenu.h"
#include "DropTool.h"
#include "LeftColumn.h"
#include "MotionLayer.h"
#include "ObjectKinds.h"
#include "ProbeControl.h"
#include "PropertyPanel.h"
#include "QtStrings.h"
#include "RulerRules.h"
#include "RulerTool.h"
#include "SelectTool.h"
#include "SettingsPanel.h"
#include "SlitPlateNote.h"
#include "TankView.h"
#include "TheoryDisplay.h"
#include "TopView.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UVelmora3D.h"
#include "WindowComfort.h"

void tFormVelmora::WireEditor() {
  tTankView* tank = TankView();
  tank->SetHandleColors(theme_.Colors().colorPanelEquation, theme_.Colors().colorNormalLabel);
  selectTool_ = std::make_unique<tSelectTool>(*tank);
  selectTool_->OnPick = [this](QPoint pixel) { ImageVirtualTankClick(pixel); };
  selectTool_->OnDrag = [this](int handle, QPoint pixel) {
    MoveShapeInVirtualTankAndSetObjectPosition(handle, pixel);
  };
  selectTool_->OnDragEnd = [this] { ShapeVirtualTankPosition1BackMouseUp(); };
  theory_ = std::make_unique<tTheoryDisplay>(data_, tank->Image());
  motionLayer_ = new tMotionLayer(tank->Image());  // over the theory, under the ruler
  ruler_ = new tRulerTool(tank, leftColumn_->RulerButton(), this);
  ruler_->Measure = [this](tVector2f from, tVector2f to) {
    return MeasureRuler(from, to, *data_.RippleTank, data_.Objects, SelectedObject());
  };
  ruler_->IsOpenWater = [this](tVector2f at) {
    return PickObjects(data_.Objects, at.x, at.y).empty();
  };
  ruler_->OnChanged = [this] { RequestFrame(); };
  ruler_->Follow(*document_);
  // The tools on the top view, in turn: a drop (Ctrl + click), the ruler
  // (latched, or Shift on open water), the probe tool while it is latched,
  // select-and-drag.
  dropTool_ = std::make_unique<tDropTool>();
  dropTool_->OnDrop = [this, tank](QPoint pixel) {
    LetDropFall(*data_.RippleTank, SlotAtPixel(tank->Size(), {pixel.x(), pixel.y()}));
    RequestFrame();
  };
  tank->AddTool(dropTool_.get());
  tank->AddTool(ruler_);
  tank->AddTool(probes_.get());
  tank->AddTool(selectTool_.get());
  // After every change of the objects (the selection's own filling aside)
  // the selected object's panel shows its values.
  document_->AddListener([this](const tDocumentChange& change) {
    if (change.Objects && !change.Selection && !change.Restored) ShowSelectedProperties();
    // A mirror's sliders move its focus and rim: its handles follow.
    if (change.Objects && change.Geometry && !change.Selection && !change.Restored)
      ShowComponentsInVirtualTank(SelectedObject());
  });
  // The right clicks (add menu, edit menu) are the project commands' to answer.
  choiceMenu_->OnChoose = [this](const QString& name) { PopupItemSelectObject(name); };
  for (tPropertyPanelWidget* panel : leftColumn_->Panels()) {
    panel->OnSliderChanged = [this](const tSliderRow& row, int position, bool held) {
      PropertySliderChanged(row, position, held);
    };
    panel->OnSliderReleased = [this] { document_->EndGesture(); };
    panel->OnDropModeChosen = [this](bool random) { DropModeChosen(random); };
    panel->OnChoiceChanged = [this](const tChoiceRow& row, int index) {
      document_->SetChoice(row, index);  // its panel follows (ShowSelectedProperties)
    };
  }
}

tTankView* tFormVelmora::TankView() { return leftColumn_->TankView(); }

tPropertyPanelWidget* tFormVelmora::Panel(tPropertyPanel panel) {
  return leftColumn_->Panel(panel);
}

// ---- The object list and the selection ----

int32_t tFormVelmora::SelectedObject() const { return document_->SelectedIndex(); }

tString tFormVelmora::SelectedName() const { return document_->SelectedName(); }

const tObjectList& tFormVelmora::ObjectList() const { return document_->List(); }

// What the selection's refresh writes back through the panel is the
// program's doing: no step of the history.
void tFormVelmora::CheckListBoxObjectListClick() {
  document_->Fill([this] {
    const tObjectList& list = document_->List();
    const int32_t index = SelectedObject();
    const int32_t row = list.SelectedRow();
    if (row >= 0) {
      if (index < 0) {
        HideObjectPanels();
        if (list.Row(row).Text == TankRowText) ShowRippleTankProperties();
      } else if (const auto panel = PanelOf(data_.Objects[index])) {
        leftColumn_->ShowOnlyPanel(*panel);
        ShowObjectProperties(*panel, index);
      }
    } else {
      HideObjectPanels();
    }
    ShowComponentsInVirtualTank(index);
    leftColumn_->DeleteButton()->setVisible(index >= 0);
    probes_->UpdatePanel();  // an object's panel takes the probes' place
  });
  RequestFrame();  // the screen graph follows the selection
}

void tFormVelmora::CheckListBoxObjectListClickCheck(int32_t row, bool checked) {
  tObjectList& list = document_->List();
  if (row < 0 || row >= list.Count()) return;
  list.SetChecked(row, checked);
  const int32_t index = GetObjectIndexByName(data_.Objects, list.Row(row).Text);
  if (row > 0 && index >= 0) document_->SetObjectEnabled(index, checked);
  list.SetChecked(0, true);  // the tank row cannot be switched off
}

// ---- The tank view ----

void tFormVelmora::ShowComponentsInVirtualTank(int32_t objectNr) {
  const bool valid = objectNr >= 0 && objectNr < static_cast<int32_t>(data_.Objects.size());
  TankView()->ShowHandlesOf(valid ? &data_.Objects[objectNr] : nullptr);
}

void tFormVelmora::ImageVirtualTankClick(QPoint pixel) {
  const tImageCanvas& picture = topView_->Raster();
  // A line is taken anywhere along it within a few pixels.
  const float lineTolerance = LinePickPixels * 100.0f / static_cast<float>(picture.Width());
  clickedObjects_ = PickObjects(data_.Objects, ImageToTankX(picture, pixel.x()),
                                ImageToTankY(picture, pixel.y()), lineTolerance);
  if (clickedObjects_.empty()) {
    ClearObjectListSelection(document_->List());
  } else if (clickedObjects_.size() == 1) {
    SelectObjectInList(document_->List(), data_.Objects, clickedObjects_.front());
  } else {
    QStringList names;
    for (int32_t index : clickedObjects_) names << ToQString(data_.Objects[index].Name);
    choiceMenu_->Open(names, TankView()->Image()->mapToGlobal(pixel));
  }
}

void tFormVelmora::PopupItemSelectObject(const QString& name) {
  const int32_t index = GetObjectIndexByName(data_.Objects, FromQString(name));
  if (index < 0) return;  // deleted while the menu was open
  SelectObjectInList(document_->List(), data_.Objects, index);
}

// One step of a handle drag; the whole drag is one step of the history,
// taken when the drag ends.
void tFormVelmora::MoveShapeInVirtualTankAndSetObjectPosition(int32_t handle, QPoint pixel) {
  tTankView* tank = TankView();
  // The top view follows at once; the waves see the change on mouse-up.
  if (document_->MoveHandle(handle, {pixel.x(), pixel.y()}, tank->Size(), tank->Corners()))
    tank->MoveHandles();
}

void tFormVelmora::ShapeVirtualTankPosition1BackMouseUp() {
  document_->EndGesture();  // the drag's step; the maps follow it
  RequestFrame();           // also for a drag that moved nothing
}

// ---- The property panels ----

void tFormVelmora::HideObjectPanels() {
  leftColumn_->ShowOnlyPanel(std::nullopt);
  probes_->UpdatePanel();
}

void tFormVelmora::ShowObjectProperties(tPropertyPanel panel, int32_t objectNr) {
  // What filling writes back is the program's doing, not the user's.
  document_->Fill([&] { Panel(panel)->Apply(FillSteps(panel, data_.Objects[objectNr])); });
  ShowReadouts(panel, data_.Objects[objectNr]);
}

// The lines under the rows that follow the tank: an exciter's wave, what the
// grid makes of a slit plate.
void tFormVelmora::ShowReadouts(tPropertyPanel panel, const tObjects& object) {
  const tPanelLayout& layout = LayoutOf(panel);
  if (layout.Readout) Panel(panel)->ShowWaveOf(*data_.RippleTank, object);
  if (!layout.GridNoteControl.empty())
    Panel(panel)->ShowGridNote(SlitPlateGridNote(*data_.RippleTank, object));
}

void tFormVelmora::UpdateWaveReadout() {
  const int32_t index = SelectedObject();
  if (index < 0 || index >= static_cast<int32_t>(data_.Objects.size())) return;
  const std::optional<tPropertyPanel> own = PanelOf(data_.Objects[index]);
  if (own) ShowReadouts(*own, data_.Objects[index]);
}

void tFormVelmora::PropertySliderChanged(const tSliderRow& row, int32_t position, bool held) {
  document_->SetProperty(row, position, held);  // its panel follows (ShowSelectedProperties)
}

void tFormVelmora::DropModeChosen(bool random) { document_->SetDropMode(random); }

void tFormVelmora::ShowSelectedProperties() {
  const int32_t index = SelectedObject();
  if (index < 0) return;
  const std::optional<tPropertyPanel> own = PanelOf(data_.Objects[index]);
  if (own && !Panel(*own)->isHidden()) ShowObjectProperties(*own, index);
}

void tFormVelmora::AfterFrame() {
  caption3D_->hide();  // the first frame replaces the caption
  // Every change asks for a frame: the hint follows objects, speeds and mode.
  if (settingsPanel_->isVisible()) UpdateResolutionHint();
  UpdateWaveReadout();
  // Inside the frame: the widget reads its framebuffer back without drawing again.
  recording_->FrameDrawn();
  ruler_->Refresh();   // its label follows the exciters, the selection and the grid
  theory_->Refresh();  // the top view's predicted lines follow the scene
  motionLayer_->Show(MotionPaths(data_.Objects));  // once per frame, as the exciters move
  tPropertyPanelWidget* screen = Panel(tPropertyPanel::Screen);
  if (screen->isVisible()) screen->SetScreenImage(ToQImage(imageScreen_));
  probes_->Refresh(*data_.RippleTank);
}
