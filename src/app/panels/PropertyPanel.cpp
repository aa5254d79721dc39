/*
 * Builds a column of Qt widgets from a panel layout once, in the constructor, and afterwards
 * changes only their values, texts and visibility. Sliders, lists, radio buttons and named rows
 * are entered in maps under their layout names while they are built, and Apply and the lookups
 * find them there. Changes travel the other way through the On... callbacks, which name a slider
 * or list by its row in the panel's own copy of the layout. Translated texts go through Keep,
 * whose stored closures changeEvent runs again for a new language; the readout lines stay outside
 * that store and are filled by the Show... methods.
 */
#include "PropertyPanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Language.h"
#include "PanelLook.h"
#include "QtStrings.h"
#include "SliderValue.h"
#include "ValueSlider.h"

namespace {

// The text beside a radio button; a click on it is a click on the button.
class tRadioText final : public QLabel {
 public:
  tRadioText(const QString& text, QRadioButton* button, QWidget* parent)
      : QLabel(text, parent), button_(button) {
    setFont(PixelFont(PanelLabelPixels));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A press that is dragged off the text before the release does nothing, as on a real button.
    // click() also does nothing while the button is disabled, so the text needs no check of its
    // own.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      button_->click();
  }

 private:
  QRadioButton* button_;
};

}  // namespace

// The labels of this panel's slider and choice rows, which share their column.
QStringList SliderLabels(const tPanelLayout& layout) {
  QStringList labels;
  for (const tSliderRow& row : layout.Sliders) labels << ToQString(row.Label);
  return labels;
}

// The layout is copied because the callbacks later hand out references to its rows. AddTitle and
// the other Add... methods append to layout(), so the column must exist before the first of them
// runs, and their order here is the order on screen.
tPropertyPanelWidget::tPropertyPanelWidget(const tPanelLayout& layout, QWidget* parent)
    : QFrame(parent), layout_(layout) {
  setObjectName(QString::fromStdString(layout_.Name));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  AddTitle();
  if (layout_.ScreenImage) {
    auto* frame = new QFrame(this);
    // One pixel of frame on each side: a picture of 313 by 177 sits at (1, 1) in a frame of 315 by
    // 179.
    frame->setFixedSize(ScreenImageWidth + 2, ScreenImageHeight + 2);
    screenImage_ = new QLabel(frame);
    screenImage_->setObjectName("ImageScreen");
    screenImage_->setGeometry(1, 1, ScreenImageWidth, ScreenImageHeight);
    column->addWidget(frame);
  }
  if (!layout_.Note.empty()) {
    auto* note = new QLabel(this);
    KeepTranslated(note, layout_.Note);
    note->setFont(PixelFont(PanelLabelPixels));
    note->setFixedHeight(PanelRowHeight);
    column->addWidget(note);
  }
  for (size_t i = 0; i < layout_.Sliders.size(); ++i) {
    // The radio row stands between the second and the third slider, so it is made only when the
    // layout has at least three sliders.
    if (layout_.Radios && i == 2) AddRadioRow();
    AddSliderRow(layout_.Sliders[i]);
  }
  // The wavelength and period lines are made together or not at all, which lets ShowWaveReadout
  // test just one of them. The motion line has its own condition and its own test.
  if (layout_.Readout) {
    wavelength_ = AddReadoutLine(layout_.Readout->WavelengthControl);
    period_ = AddReadoutLine(layout_.Readout->PeriodControl);
    if (!layout_.Readout->MotionControl.empty())
      motion_ = AddReadoutLine(layout_.Readout->MotionControl);
  }
  if (!layout_.GridNoteControl.empty()) gridNote_ = AddReadoutLine(layout_.GridNoteControl);
  // The stretch takes up the spare height, so the rows stay together at the top of a tall panel.
  column->addStretch(1);
}

// Runs the closure at once, so that a text is there from the start, and then stores it for the
// next change of language. The closures hold plain pointers to child widgets, so a widget whose
// text is kept here must live as long as the panel.
void tPropertyPanelWidget::Keep(std::function<void()> set) {
  set();
  texts_.push_back(std::move(set));
}

// The closure keeps the German source text rather than what the label shows, so each change of
// language translates from the source and not from an earlier translation.
void tPropertyPanelWidget::KeepTranslated(QLabel* label, std::u16string german) {
  Keep([label, german] { label->setText(Translated("Panels", german)); });
}

// The readout lines are the window's: it shows them again after a change.
void tPropertyPanelWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    for (const auto& set : texts_) set();
  QFrame::changeEvent(event);
}

// The title line, with the panel's drop-down lists at its right end.
void tPropertyPanelWidget::AddTitle() {
  auto* line = new QWidget(this);
  line->setFixedHeight(PanelTitleHeight);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  auto* title = new QLabel(line);
  KeepTranslated(title, layout_.Title);
  title->setFont(PixelFont(PanelTitlePixels, true));
  row->addWidget(title);
  // The stretch between the title and the lists pushes the lists to the right end. Without choices
  // it merely fills the line.
  row->addStretch(1);
  for (const tChoiceRow& choice : layout_.Choices) AddChoice(line, choice);
  layout()->addWidget(line);
}

// A row with an empty name is not entered in rows_, so ShowRow and HideRow steps cannot reach it;
// the radio row is made that way. The layout set here is a QHBoxLayout, on which the casts in
// AddRadio and AddRadioRow rely.
QWidget* tPropertyPanelWidget::NewRow(const std::string& name) {
  auto* row = new QWidget(this);
  if (!name.empty()) {
    row->setObjectName(QString::fromStdString(name));
    rows_[name] = row;
  }
  row->setFixedHeight(PanelRowHeight);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  layout()->addWidget(row);
  return row;
}

// `row` must be an element of layout_, not a temporary, because its address is kept for the
// callbacks below.
void tPropertyPanelWidget::AddSliderRow(const tSliderRow& row) {
  QWidget* line = NewRow(row.RowName);
  auto* label = new QLabel(line);
  KeepTranslated(label, row.Label);
  label->setFont(PixelFont(PanelLabelPixels));
  // Each row measures the labels of all slider rows and so arrives at the same width. A widest
  // label of 180 pixels gives 188 for every row, one of 100 pixels leaves the column at 170.
  label->setFixedWidth(LabelColumnWidth(SliderLabels(layout_)));
  auto* slider = new tValueSlider(row.Min, row.Max, row.TickInterval, line);
  slider->setObjectName(QString::fromStdString(row.Control));
  // The row is captured by value here, so this function stays valid wherever it is copied, as into
  // the value field below.
  slider->ValueText = [row](int value) { return ToQString(SliderValueText(row, value)); };
  // Its value with the unit beside it, typed on a click.
  auto* value = new tSliderValue(
      slider, slider->ValueText,
      [row](const QString& typed) -> std::optional<int> {
        return TypedSliderPosition(row, typed.toStdU16String());
      },
      line);
  line->layout()->addWidget(label);
  line->layout()->addWidget(slider);
  line->layout()->addWidget(value);
  values_[row.Control] = value;
  sliders_[row.Control] = slider;
  // The pointer stays good because layout_ is not changed after construction; adding or removing
  // rows later would leave it dangling.
  const tSliderRow* rowInLayout = &row;
  // Connected only after the slider has its range, so building the panel reports nothing. The
  // callbacks are tested when a signal arrives, so the window may set them after the panel is
  // made.
  ReportValues(
      slider, this,
      [this, rowInLayout](int position, bool held) {
        if (OnSliderChanged) OnSliderChanged(*rowInLayout, position, held);
      },
      [this] {
        if (OnSliderReleased) OnSliderReleased();
      });
}

// A drop-down list in `line`, named by its row's label in its tool tip and
// for screen readers.
void tPropertyPanelWidget::AddChoice(QWidget* line, const tChoiceRow& row) {
  auto* list = new QComboBox(line);
  list->setObjectName(QString::fromStdString(row.Control));
  list->setFont(PixelFont(PanelLabelPixels));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The entries are added empty first because setItemText changes only entries that exist. The
  // first one added makes index 0 current, which goes unreported since the signal is connected
  // further down.
  for (size_t i = 0; i < row.Items.size(); ++i) list->addItem(QString());
  // The items follow the language; setting their texts keeps the choice.
  Keep([list, label = row.Label, items = row.Items] {
    const QString name = ToQString(LabelName(label));
    list->setToolTip(name);
    list->setAccessibleName(name);
    for (size_t i = 0; i < items.size(); ++i)
      list->setItemText(static_cast<int>(i), Translated("Panels", items[i]));
  });
  line->layout()->addWidget(list);
  choices_[row.Control] = list;
  const tChoiceRow* rowInLayout = &row;
  connect(list, &QComboBox::currentIndexChanged, this, [this, rowInLayout](int index) {
    // The index is -1 when the list has no current item, and no row item belongs to that.
    if (index >= 0 && OnChoiceChanged) OnChoiceChanged(*rowInLayout, index);
  });
}

// Needs radioGroup_, which AddRadioRow creates first. `text` is kept as a bare pointer for later
// translations, so it must be a string literal or live as long as the panel.
QRadioButton* tPropertyPanelWidget::AddRadio(QWidget* row, const std::string& name,
                                             const char* text, bool random) {
  auto* button = new QRadioButton(row);
  button->setObjectName(QString::fromStdString(name));
  auto* label = new tRadioText(QString(), button, row);
  Keep([label, text] { label->setText(QCoreApplication::translate("PropertyPanel", text)); });
  label->setObjectName(QString::fromStdString(name) + "Text");
  row->layout()->addWidget(button);
  static_cast<QHBoxLayout*>(row->layout())->addSpacing(4);
  row->layout()->addWidget(label);
  radioGroup_->addButton(button);
  radios_[name] = button;
  // Checking a button, by a click or by filling, chooses its mode.
  connect(button, &QRadioButton::toggled, this, [this, random](bool checked) {
    // A switch toggles two buttons, one off and one on. Reporting only the checked one gives a
    // single call for each switch.
    if (checked && OnDropModeChosen) OnDropModeChosen(random);
  });
  return button;
}

void tPropertyPanelWidget::AddRadioRow() {
  QWidget* row = NewRow({});
  radioGroup_ = new QButtonGroup(this);
  // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged; the
  // translating is done by the closure in AddRadio.
  AddRadio(row, layout_.Radios->RandomControl, QT_TRANSLATE_NOOP("PropertyPanel", "zufällig"),
           true);
  static_cast<QHBoxLayout*>(row->layout())->addSpacing(24);
  AddRadio(row, layout_.Radios->TimedControl,
           QT_TRANSLATE_NOOP("PropertyPanel", "nach Zeitvorgabe"), false);
  static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
}

// A line of text at least half a row high, hidden until it has something to
// read; a long text ("unterhalb der Grenzfrequenz ...") wraps onto a second line.
QLabel* tPropertyPanelWidget::AddReadoutLine(const std::string& name) {
  auto* line = new QLabel(this);
  line->setObjectName(QString::fromStdString(name));
  line->setFont(PixelFont(PanelLabelPixels));
  line->setWordWrap(true);
  line->setMinimumHeight(PanelRowHeight / 2);
  // An explicit hide keeps the line hidden when the panel itself is shown; only a Show... method
  // with something to read makes it visible.
  line->hide();
  layout()->addWidget(line);
  return line;
}

// Without a readout both texts are emptied as well as hidden, so no old wave can be read from the
// labels.
void tPropertyPanelWidget::ShowWaveReadout(const std::optional<tWaveReadout>& readout) {
  if (!wavelength_) return;
  wavelength_->setText(readout ? ToQString(readout->Wavelength) : QString());
  period_->setText(readout ? ToQString(readout->Period) : QString());
  wavelength_->setVisible(readout.has_value());
  period_->setVisible(readout.has_value());
}

void tPropertyPanelWidget::ShowMotionNote(const std::u16string& note) {
  if (!motion_) return;
  motion_->setText(ToQString(note));
  motion_->setVisible(!note.empty());
}

void tPropertyPanelWidget::ShowGridNote(const std::u16string& note) {
  if (!gridNote_) return;
  gridNote_->setText(ToQString(note));
  gridNote_->setVisible(!note.empty());
}

QLabel* tPropertyPanelWidget::ReadoutLine(const std::string& control) const {
  // Lines that this layout does not have are null here and are passed over.
  for (QLabel* line : {wavelength_, period_, motion_, gridNote_})
    if (line && line->objectName().toStdString() == control) return line;
  return nullptr;
}

// A step whose control this panel lacks is skipped. Setting a slider, button or list to the state
// it already has emits no signal, so its callback does not run for that step.
void tPropertyPanelWidget::Apply(const std::vector<tFillStep>& steps) {
  using tKind = tFillStep::tKind;
  for (const tFillStep& step : steps) {
    switch (step.Kind) {
      case tKind::SetSlider:
        // Qt clamps to the range and reports a change, as a user's move would.
        if (QSlider* slider = Slider(step.Control)) slider->setValue(step.Value);
        break;
      case tKind::CheckRadio:
        if (radios_.count(step.Control)) radios_.at(step.Control)->setChecked(true);
        break;
      case tKind::ClearRadios:
        if (!radioGroup_) break;
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the loop. The buttons then emit toggled(false), which AddRadio's handler
        // ignores, so clearing chooses no mode.
        radioGroup_->setExclusive(false);
        for (auto& [name, button] : radios_) button->setChecked(false);
        radioGroup_->setExclusive(true);
        break;
      case tKind::ShowRow:
      case tKind::HideRow:
        if (rows_.count(step.Control))
          rows_.at(step.Control)->setVisible(step.Kind == tKind::ShowRow);
        break;
      case tKind::SetChoice:
        // A change of the item reports it, as the user's choice would.
        if (choices_.count(step.Control)) choices_.at(step.Control)->setCurrentIndex(step.Value);
        break;
      case tKind::SetSwitch:  // object panels have no switches
        break;
    }
  }
}

void tPropertyPanelWidget::SetScreenImage(const QImage& image) {
  // The picture is drawn at its own size, not scaled, so it should measure ScreenImageWidth by
  // ScreenImageHeight to fill the label.
  if (screenImage_) screenImage_->setPixmap(QPixmap::fromImage(image));
}

QSlider* tPropertyPanelWidget::Slider(const std::string& control) const {
  const auto it = sliders_.find(control);
  return it == sliders_.end() ? nullptr : it->second;
}

QComboBox* tPropertyPanelWidget::Choice(const std::string& control) const {
  const auto it = choices_.find(control);
  return it == choices_.end() ? nullptr : it->second;
}

std::vector<QSlider*> tPropertyPanelWidget::Sliders() const {
  std::vector<QSlider*> sliders;
  // Goes by the layout's rows because the map is sorted by name and not in the order on screen.
  for (const tSliderRow& row : layout_.Sliders) sliders.push_back(Slider(row.Control));
  return sliders;
}

void tPropertyPanelWidget::ShowWaveOf(const tRippleTank& tank, const tObjects& exciter) {
  // The two notes are independent: an exciter may have a motion note and no wave readout, or the
  // reverse.
  ShowWaveReadout(ExciterWaveReadout(tank, exciter, tank.PhysicsMode));
  ShowMotionNote(ExciterMotionNote(tank, exciter, tank.PhysicsMode));
}
