/*
 * Builds the settings as labelled rows on a scrolling page and connects them to the program in
 * both directions. What the user changes leaves through the On... handlers, each checked when it
 * fires, so they may be set after construction or left out. The Show... methods bring the
 * program's state in with signals blocked, so that it is not reported back as a choice; FillTank
 * and SetDarkModeSwitch do not block. Translated texts are closures gathered by Keep, which
 * Retranslate runs again when the language changes. The hints set the full height in ShowHint, and
 * FitInto cuts it to what the parent offers.
 */
#include "SettingsPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "PanelLook.h"
#include "PhysicsMode.h"
#include "QtStrings.h"
#include "SliderValue.h"
#include "ToggleSwitch.h"
#include "UTarvoRippleTankProcedures.h"
#include "ValueSlider.h"
#include "ViewLayout.h"

namespace {

// ShowHint subtracts it as well to find the hint's width, so the page's margins and the hint's
// height stay in step.
constexpr int Inset = 12;

// One of the panel's own texts, marked where it is written.
std::function<QString()> Own(const char* german) {
  // Looks the text up at each call, so a later call gives the language of that moment. Only the
  // pointer is kept: `german` must outlive the panel, as a string literal does.
  return [german] { return QCoreApplication::translate("SettingsPanel", german); };
}

// A text of the rules' tables (context "Panels").
std::function<QString()> FromRules(std::u16string german) {
  // Holds its own copy of the string, so the caller's need not live on.
  return [german] { return Translated("Panels", german); };
}

}  // namespace

tSettingsPanel::tSettingsPanel(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("PanelPropertiesRippleTank");
  setFixedSize(Width, Height);
  // The widest German labels; the English ones are narrower.
  labelWidth_ = LabelColumnWidth({QStringLiteral("Ausbreitungsgeschwindigkeit:"),
                                  QStringLiteral("Wasseroberfläche rastern:")});
  // The rows lie on a page that scrolls inside the frame when the view is
  // lower than the panel (FitInto); the panel's own background shows through.
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName("ScrollAreaSettings");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller_->setWidgetResizable(true);
  // One pixel in on each side leaves the panel's frame uncovered; the page's height is therefore
  // Height - 2.
  scroller_->setGeometry(rect().adjusted(1, 1, -1, -1));
  scroller_->viewport()->setAutoFillBackground(false);
  // Made without a parent: setWidget at the end of the constructor hands it to the scroll area.
  // Its layout has to exist before the first AddTitle or AddRow, which append to it.
  page_ = new QWidget;
  page_->setAutoFillBackground(false);
  page_->setFixedHeight(Height - 2);
  auto* column = new QVBoxLayout(page_);
  column->setContentsMargins(Inset, 4, Inset, 4);
  column->setSpacing(0);

  AddTitle(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Wellenwanne")));
  for (const tTankRow& row : TankRows()) AddTankRow(row);
  physics_ = new QComboBox(this);
  physics_->setObjectName("ComboBoxPhysicsMode");
  for (const tPhysicsMode mode : PhysicsModes) {
    const int index = physics_->count();
    // The item goes in empty and Keep fills in its text at once, so that a language change can
    // rename it in place without touching the selection.
    physics_->addItem(QString());
    Keep([this, index, mode] {
      physics_->setItemText(index, Translated("Panels", PhysicsModeDisplayName(mode)));
    });
  }
  Keep([this] {
    physics_->setToolTip(QCoreApplication::translate(
        "SettingsPanel",
        "klassisch: für den Anblick der Beispiele, für die dieser Schritt gemacht ist.\n"
        "wellengetreu: zum Messen, mit Wellen wie im Lehrbuch."));
  });
  AddRow([] { return Translated("Panels", PhysicsModeLabel) + QLatin1Char(':'); }, physics_);
  // The index counts in the order of PhysicsModes, in which the items were added; -1 stands for no
  // selection and is not reported.
  const auto reportMode = [this](int index) {
    if (index >= 0 && OnPhysicsMode) OnPhysicsMode(PhysicsModes[static_cast<size_t>(index)]);
  };
  connect(physics_, &QComboBox::currentIndexChanged, this, reportMode);
  // The item shown chosen again is a choice too: the mode a project runs in
  // may be shown without being the stored one. (After a change the handler
  // hears the same mode twice; choosing is idempotent.)
  connect(physics_, &QComboBox::activated, this, reportMode);
  gridSize_ = new QComboBox(this);
  gridSize_->setObjectName("ComboBoxGridSize");
  Keep([this] {
    gridSize_->setToolTip(
        QCoreApplication::translate("SettingsPanel", "Zellen je Seite der Wanne"));
  });
  AddRow(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Auflösung:")), gridSize_);
  // Fills the list before the signal is connected, so the starting size is not reported as a
  // choice. The other boxes are filled before their connections too.
  ShowGridSize(100);
  connect(gridSize_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnGridSize) OnGridSize(gridSize_->itemData(index).toInt());
  });
  fastForward_ = new QComboBox(this);
  fastForward_->setObjectName("ComboBoxFastForward");
  Keep([this] {
    fastForward_->setToolTip(
        QCoreApplication::translate("SettingsPanel", "Rechenschritte je Bild"));
  });
  // The step count travels as the item's data; the caption, the handler and ShowFastForward all
  // read it from there rather than from the index.
  for (const int32_t choice : FastForwardSteps) fastForward_->addItem(QString(), choice);
  Keep([this] {  // "0,25×" shows the language's decimal sign
    for (int i = 0; i < fastForward_->count(); ++i)
      fastForward_->setItemText(i,
                                ToQString(FastForwardCaption(fastForward_->itemData(i).toInt())));
  });
  AddRow(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Zeitraffer:")), fastForward_);
  connect(fastForward_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnFastForward) OnFastForward(fastForward_->itemData(index).toInt());
  });
  hint_ = new QLabel(this);
  hint_->setObjectName("LabelResolutionHint");
  hint_->setWordWrap(true);
  hint_->setFont(PixelFont(12));
  // One row high even without a hint, so the rows below do not move when a hint of one row
  // appears.
  hint_->setFixedHeight(PanelRowHeight);
  page_->layout()->addWidget(hint_);

  AddTitle(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Darstellung")));
  scheme_ = new QComboBox(this);
  scheme_->setObjectName("ComboBoxColorScheme");
  for (const tSchemeItem& item : SchemeItems()) {
    const int index = scheme_->count();
    scheme_->addItem(QString());
    Keep([this, index, item] { scheme_->setItemText(index, Translated("Panels", item.Caption)); });
  }
  AddRow(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Farbschema:")), scheme_);
  connect(scheme_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnScheme) OnScheme(index);
  });
  waterDisplay_ = new QComboBox(this);
  waterDisplay_->setObjectName("ComboBoxWaterDisplay");
  Keep([this] {
    waterDisplay_->setToolTip(QCoreApplication::translate(
        "SettingsPanel",
        "Intensität: die Wurzel des zeitlichen Mittels der quadrierten Auslenkung"));
  });
  for (const tWaterDisplayItem& item : WaterDisplayItems()) {
    const int index = waterDisplay_->count();
    waterDisplay_->addItem(QString());
    Keep([this, index, item] {
      waterDisplay_->setItemText(index, Translated("Panels", item.Caption));
    });
  }
  AddRow(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Anzeige:")), waterDisplay_);
  // The index leads back into WaterDisplayItems, so the items must stay in that table's order.
  connect(waterDisplay_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnWaterDisplay)
      OnWaterDisplay(WaterDisplayItems()[static_cast<size_t>(index)].Display);
  });
  contrast_ = AddSlider("TrackBarContrast", Own(QT_TRANSLATE_NOOP("SettingsPanel", "Kontrast:")), 0,
                        ContrastMax, 10, &OnContrast);
  transparency_ = AddSlider("TrackBarPropertiesSceneWaterTransparency",
                            Own(QT_TRANSLATE_NOOP("SettingsPanel", "Wassertransparenz:")), 0,
                            TransparencyMax, 10, &OnTransparency);
  {
    // The start positions give the scene's defaults: contrast 500, alpha 229.
    const QSignalBlocker a(contrast_), b(transparency_);
    contrast_->setValue(50);
    transparency_->setValue(10);
  }
  waterGrid_ =
      AddSwitch("ToggleSwitchWaterGrid",
                Own(QT_TRANSLATE_NOOP("SettingsPanel", "Wasseroberfläche rastern:")), &OnWaterGrid);
  environment_ =
      AddSwitch("ToggleSwitchRenderEnvironment",
                Own(QT_TRANSLATE_NOOP("SettingsPanel", "Umgebung darstellen:")), &OnEnvironment);
  // The switch's parent is the row AddRow put it in, so the label vanishes with it. ShowScene
  // still sets the switch.
  environment_->parentWidget()->hide();  // a row the program keeps but does not show
  theory_ =
      AddSwitch("ToggleSwitchShowTheory",
                Own(QT_TRANSLATE_NOOP("SettingsPanel", "Theorie einblenden:")), &OnShowTheory);
  Keep([this] {
    theory_->setToolTip(QCoreApplication::translate(
        "SettingsPanel", "Knotenlinien, Beugungsrichtungen und Strahlen nach der Theorie"));
  });
  fitTank_ = AddSwitch("ToggleSwitchFitTank",
                       Own(QT_TRANSLATE_NOOP("SettingsPanel", "Wanne einpassen:")), &OnFitTank);
  Keep([this] {
    fitTank_->setToolTip(QCoreApplication::translate(
        "SettingsPanel",
        "Im Präsentationsmodus, in Bildern und Filmen füllt die Wanne die Ansicht"));
  });

  AddTitle(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Bedienoberfläche")));
  darkMode_ = AddSwitch("ToggleSwitchDarkMode",
                        Own(QT_TRANSLATE_NOOP("SettingsPanel", "Dark Mode:")), &OnDarkMode);
  // Each language by its own name, in every language.
  language_ = new QComboBox(this);
  language_->setObjectName("ComboBoxLanguage");
  // The code kept as data identifies the language for the handler and for ShowLanguage, whatever
  // the order of the items.
  language_->addItem(QStringLiteral("Deutsch"), LanguageCode(tLanguage::German));
  language_->addItem(QStringLiteral("English"), LanguageCode(tLanguage::English));
  ShowLanguage(CurrentLanguage());
  AddRow(Own(QT_TRANSLATE_NOOP("SettingsPanel", "Sprache:")), language_);
  connect(language_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const auto language = LanguageFromCode(language_->itemData(index).toString());
    if (language && OnLanguage) OnLanguage(*language);
  });
  // Takes up the height left over, so the rows keep together at the top.
  column->addStretch(1);
  scroller_->setWidget(page_);
  if (parent) {
    // The panel hears of its parent's resizing only through this filter; the first fit has to be
    // made by hand.
    parent->installEventFilter(this);
    FitInto(parent->height());
  }
}

bool tSettingsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    FitInto(parentWidget()->height());
  // Only listens: the parent still handles its own event.
  return false;
}

// Gives the panel the height SettingsPanelHeight allows for the view. The scroll area follows from
// rect(), so the panel has to be resized first; the page keeps its full height and scrolls when
// the area is lower.
void tSettingsPanel::FitInto(int viewHeight) {
  setFixedHeight(SettingsPanelHeight(fullHeight_, viewHeight));
  scroller_->setGeometry(rect().adjusted(1, 1, -1, -1));
}

// Runs `set` at once for the first text and stores it for every later language change. Whatever
// the closure captures must live as long as the panel, and running it repeatedly must do no harm.
void tSettingsPanel::Keep(std::function<void()> set) {
  set();
  texts_.push_back(std::move(set));
}

void tSettingsPanel::Retranslate() {
  // The closures cover fixed texts only. The grid sizes and the hint depend on the state last
  // shown, so they are built again from gridSizeShown_ and the stored hint values.
  for (const auto& set : texts_) set();
  ShowGridSize(gridSizeShown_);  // "(aus der Datei)"
  ShowHint();
}

void tSettingsPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  tFramedPanel::changeEvent(event);
}

void tSettingsPanel::ShowLanguage(tLanguage language) {
  // Without the blocker, showing a language would call OnLanguage as if the user had chosen it.
  const QSignalBlocker quiet(language_);
  language_->setCurrentIndex(language_->findData(LanguageCode(language)));
}

void tSettingsPanel::AddTitle(tShownText text) {
  auto* title = new QLabel(this);
  Keep([title, text] { title->setText(text()); });
  title->setFont(PixelFont(PanelTitlePixels, true));
  title->setFixedHeight(PanelTitleHeight);
  page_->layout()->addWidget(title);
}

// Puts a label and a control into a new row at the end of the page. The control fills the rest of
// the width, or with controlAtRightEnd keeps its own size behind a stretch. The row is returned so
// that NewSlider can append the value field.
QWidget* tSettingsPanel::AddRow(tShownText label, QWidget* control, bool controlAtRightEnd) {
  auto* row = new QWidget(this);
  row->setFixedHeight(PanelRowHeight);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  auto* text = new QLabel(row);
  Keep([text, label] { text->setText(label()); });
  text->setFont(PixelFont(PanelLabelPixels));
  text->setFixedWidth(labelWidth_);
  // The control was created as a child of the panel; from here on its parent is the row, which the
  // constructor relies on to hide a whole row.
  control->setParent(row);
  line->addWidget(text);
  if (controlAtRightEnd) line->addStretch(1);
  line->addWidget(control, controlAtRightEnd ? 0 : 1);
  page_->layout()->addWidget(row);
  return row;
}

// A row of the tank section: its slider or switch reports through one handler.
void tSettingsPanel::AddTankRow(const tTankRow& row) {
  // The handlers keep this address and not a copy, so the table behind TankRows() must outlive the
  // panel.
  const tTankRow* rowInTable = &row;
  const tShownText label = FromRules(row.Label);
  if (row.Switch) {
    // A switch reports 1 or 0 through the same handler as the sliders, and never as held.
    connect(NewSwitch(row.Control, label), &QAbstractButton::toggled, this,
            [this, rowInTable](bool on) {
              if (OnTankChanged) OnTankChanged(*rowInTable, on ? 1 : 0, false);
            });
    return;
  }
  // A slider may show something other than its position: TankValueText turns the position into the
  // text, and TypedTankPosition turns typed text back into a position. The end of a drag is
  // reported separately through OnTankReleased.
  ReportValues(
      NewSlider(
          row.Control, label, row.Min, row.Max, row.TickInterval,
          [rowInTable](int value) { return ToQString(TankValueText(*rowInTable, value)); },
          [rowInTable](const QString& typed) {
            return TypedTankPosition(*rowInTable, typed.toStdU16String());
          }),
      this,
      [this, rowInTable](int value, bool held) {
        if (OnTankChanged) OnTankChanged(*rowInTable, value, held);
      },
      [this] {
        if (OnTankReleased) OnTankReleased();
      });
}

// Creates a slider row with a value field behind it and registers it by name, but connects no
// handler; AddTankRow and AddSlider each do that in their own way. Without `text` the field shows
// the bare position, and without `typed` it reads a plain number.
QSlider* tSettingsPanel::NewSlider(const std::string& name, tShownText label, int min, int max,
                                   int tick, std::function<QString(int)> text,
                                   std::function<std::optional<int>(const QString&)> typed) {
  auto* slider = new tValueSlider(min, max, tick, this);
  slider->setObjectName(QString::fromStdString(name));
  if (!text) text = [](int value) { return QString::number(value); };
  if (!typed) {
    // Input that is not a number gives nothing; a number goes through SliderPositionOf with the
    // slider's own limits.
    typed = [min, max](const QString& value) -> std::optional<int> {
      const std::optional<double> number = TypedNumber(value.toStdU16String());
      if (!number) return std::nullopt;
      return SliderPositionOf(*number, min, max);
    };
  }
  // Copied here, because the value field below takes `text` by move.
  slider->ValueText = text;
  QWidget* row = AddRow(label, slider);
  auto* value = new tSliderValue(slider, std::move(text), std::move(typed), row);
  row->layout()->addWidget(value);
  // Names must be unique among the sliders: a second one of the same name would replace the first
  // in both maps, while order_ would hold both in order of creation.
  values_[name] = value;
  sliders_[name] = slider;
  order_.push_back(slider);
  return slider;
}

// Takes the address of the handler member, not its value: the constructor runs before anyone can
// have set OnContrast, and the lambda looks at the member afresh on each change. AddSwitch does
// the same.
QSlider* tSettingsPanel::AddSlider(const std::string& name, tShownText label, int min, int max,
                                   int tick, std::function<void(int)>* handler) {
  QSlider* slider = NewSlider(name, label, min, max, tick);
  connect(slider, &QSlider::valueChanged, this, [handler](int value) {
    if (*handler) (*handler)(value);
  });
  return slider;
}

tToggleSwitch* tSettingsPanel::NewSwitch(const std::string& name, tShownText label) {
  auto* toggle = new tToggleSwitch(this);
  toggle->setObjectName(QString::fromStdString(name));
  // The switch keeps its size and sits at the row's right end.
  AddRow(label, toggle, true);
  switches_[name] = toggle;
  return toggle;
}

tToggleSwitch* tSettingsPanel::AddSwitch(const std::string& name, tShownText label,
                                         std::function<void(bool)>* handler) {
  tToggleSwitch* toggle = NewSwitch(name, label);
  connect(toggle, &QAbstractButton::toggled, this, [handler](bool on) {
    if (*handler) (*handler)(on);
  });
  return toggle;
}

// Sets the tank's controls in the order TankFillSteps gives. Signals are not blocked here, so a
// switch that really changes reaches OnTankChanged. Each step must name an existing control of its
// kind, as the lookups return null for an unknown name.
void tSettingsPanel::FillTank(const tTankSettings& tank) {
  for (const tFillStep& step : TankFillSteps(tank)) {
    if (step.Kind == tFillStep::tKind::SetSwitch) {
      Switch(step.Control)->setChecked(step.Value != 0);
    } else {
      Slider(step.Control)->setValue(step.Value);
    }
  }
  // The resolution is a box and not a named slider or switch, so it is shown apart from the steps,
  // and quietly.
  ShowGridSize(tank.SizeX);
}

void tSettingsPanel::ShowScene(const tScene& scene) {
  // All five are blocked until the method returns; otherwise the first change would report to the
  // program while the remaining controls still show the old scene.
  const QSignalBlocker a(scheme_), b(contrast_), c(transparency_), d(waterGrid_), e(environment_);
  scheme_->setCurrentIndex(SchemeIndex(scene.ColorScheme));
  // The scene's contrast and alpha are on other scales than the sliders, so both are converted to
  // positions first.
  contrast_->setValue(ContrastPosition(scene.Contrast));
  transparency_->setValue(TransparencyPosition(scene.WaterAlpha));
  waterGrid_->setChecked(scene.WaterGrid);
  environment_->setChecked(scene.RenderEnvironment);
}

// Not blocked: a change goes on to OnDarkMode, while setting the state the switch already has
// emits nothing.
void tSettingsPanel::SetDarkModeSwitch(bool on) { darkMode_->setChecked(on); }

void tSettingsPanel::ShowPhysicsMode(tPhysicsMode mode) {
  const QSignalBlocker quiet(physics_);
  // Relies on the order of PhysicsModes, with Faithful as the second item; reordering that table
  // means changing this line.
  physics_->setCurrentIndex(mode == tPhysicsMode::Faithful ? 1 : 0);
}

void tSettingsPanel::ShowResolutionHint(bool tooShort) {
  // The three hint methods each store their own part and let ShowHint compose the whole, so they
  // can be called in any order without losing what another has set.
  tooShort_ = tooShort;
  ShowHint();
}

void tSettingsPanel::ShowGridHint(const std::u16string& hint) {
  gridHint_ = hint;
  ShowHint();
}

void tSettingsPanel::ShowBorderHint(bool reflects) {
  borderReflects_ = reflects;
  ShowHint();
}

// The hint lines: waves too short for the grid matter more than the mode;
// reflecting edges on a line of their own. The row grows with its lines, and
// the panel with it.
void tSettingsPanel::ShowHint() {
  QStringList lines;
  // At most one line about the resolution: with waves too short, gridHint_ is held back but kept,
  // and it returns once tooShort_ is cleared.
  const std::u16string& resolution = tooShort_ ? WaveTooShortHint : gridHint_;
  if (!resolution.empty()) lines << Translated("Panels", resolution);
  if (borderReflects_) lines << Translated("Panels", BorderReflectsHint());
  hint_->setText(lines.join(QLatin1Char('\n')));
  // The label's width inside both insets and the two frame pixels: Width - 2 * 12 - 2 = Width -
  // 26. It is worked out here because the label itself may not be laid out yet.
  const int width = Width - 2 * Inset - 2;
  const int needed = lines.isEmpty() ? 0 : hint_->heightForWidth(width);
  // Only what exceeds one row counts. A hint 10 pixels higher than PanelRowHeight makes
  // fullHeight_ Height + 10 and the page Height + 8; a shorter hint, or none, leaves both at their
  // normal size.
  const int grown = std::max(0, needed - PanelRowHeight);
  hint_->setFixedHeight(PanelRowHeight + grown);
  fullHeight_ = Height + grown;
  page_->setFixedHeight(fullHeight_ - 2);
  // The new full height takes effect only through FitInto, which still limits it to the parent's
  // height.
  if (parentWidget()) FitInto(parentWidget()->height());
}

void tSettingsPanel::ShowGridSize(int32_t size) {
  // Emptying and refilling the list changes the current index several times, none of which is a
  // choice by the user.
  const QSignalBlocker quiet(gridSize_);
  // Remembered so that Retranslate can rebuild the captions for the same size.
  gridSizeShown_ = size;
  // The items depend on the size shown, so the list is made anew each time, and GridSizeIndex has
  // to search these same items.
  const std::vector<tGridSizeItem> items = GridSizeItems(size);
  gridSize_->clear();
  for (const tGridSizeItem& item : items) gridSize_->addItem(ToQString(item.Caption), item.Size);
  gridSize_->setCurrentIndex(GridSizeIndex(items, size));
}

void tSettingsPanel::ShowFastForward(int32_t steps) {
  const QSignalBlocker quiet(fastForward_);
  // The steps pass through ValidFastForward first, because findData gives -1 for a count not in
  // the list, which would leave the box without a selection.
  fastForward_->setCurrentIndex(fastForward_->findData(ValidFastForward(steps)));
}

// Null for an unknown name, so callers that may ask for one have to check; Switch below does the
// same.
QSlider* tSettingsPanel::Slider(const std::string& name) const {
  const auto it = sliders_.find(name);
  return it == sliders_.end() ? nullptr : it->second;
}

tToggleSwitch* tSettingsPanel::Switch(const std::string& name) const {
  const auto it = switches_.find(name);
  return it == switches_.end() ? nullptr : it->second;
}

void tSettingsPanel::ShowWaterDisplay(tWaterDisplay display) {
  const QSignalBlocker block(waterDisplay_);
  // As with the physics mode, the position is fixed here: Intensity must be the second entry of
  // WaterDisplayItems.
  waterDisplay_->setCurrentIndex(display == tWaterDisplay::Intensity ? 1 : 0);
}

void tSettingsPanel::ShowFitTank(bool on) {
  // Blocked, so that only a click by the user reaches OnFitTank; ShowTheorySwitch does the same
  // for OnShowTheory.
  const QSignalBlocker quiet(fitTank_);
  fitTank_->setChecked(on);
}

void tSettingsPanel::ShowTheorySwitch(bool on) {
  const QSignalBlocker quiet(theory_);
  theory_->setChecked(on);
}
