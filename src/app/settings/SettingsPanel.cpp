#include "SettingsPanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "PanelLook.h"
#include "PhysicsMode.h"
#include "QtStrings.h"
#include "ToggleSwitch.h"
#include "UTarvoRippleTankProcedures.h"
#include "ValueSlider.h"

namespace {

constexpr int Inset = 12;

}  // namespace

tSettingsPanel::tSettingsPanel(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("PanelPropertiesRippleTank");
  setFixedSize(Width, Height);
  labelWidth_ = LabelColumnWidth({QStringLiteral("Ausbreitungsgeschwindigkeit:"),
                                  QStringLiteral("Wasseroberfläche rastern:")});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(Inset, 4, Inset, 4);
  column->setSpacing(0);

  AddTitle(QStringLiteral("Wellenwanne"));
  for (const tTankRow& row : TankRows()) AddTankRow(row);
  physics_ = new QComboBox(this);
  physics_->setObjectName("ComboBoxPhysicsMode");
  for (const tPhysicsMode mode : PhysicsModes)
    physics_->addItem(ToQString(PhysicsModeDisplayName(mode)));
  AddRow(ToQString(PhysicsModeLabel) + QLatin1Char(':'), physics_);
  connect(physics_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnPhysicsMode) OnPhysicsMode(PhysicsModes[static_cast<size_t>(index)]);
  });
  gridSize_ = new QComboBox(this);
  gridSize_->setObjectName("ComboBoxGridSize");
  gridSize_->setToolTip(QStringLiteral("Zellen je Seite der Wanne"));
  AddRow(QStringLiteral("Auflösung:"), gridSize_);
  ShowGridSize(100);
  connect(gridSize_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnGridSize) OnGridSize(gridSize_->itemData(index).toInt());
  });
  fastForward_ = new QComboBox(this);
  fastForward_->setObjectName("ComboBoxFastForward");
  fastForward_->setToolTip(QStringLiteral("Rechenschritte je Bild"));
  for (const int32_t steps : FastForwardSteps)
    fastForward_->addItem(ToQString(FastForwardCaption(steps)), steps);
  AddRow(QStringLiteral("Zeitraffer:"), fastForward_);
  connect(fastForward_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnFastForward) OnFastForward(fastForward_->itemData(index).toInt());
  });
  hint_ = new QLabel(this);
  hint_->setObjectName("LabelResolutionHint");
  hint_->setWordWrap(true);
  hint_->setFont(PixelFont(12));
  hint_->setFixedHeight(PanelRowHeight);
  layout()->addWidget(hint_);

  AddTitle(QStringLiteral("Darstellung"));
  scheme_ = new QComboBox(this);
  scheme_->setObjectName("ComboBoxColorScheme");
  for (const tSchemeItem& item : SchemeItems()) scheme_->addItem(ToQString(item.Caption));
  AddRow(QStringLiteral("Farbschema:"), scheme_);
  connect(scheme_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnScheme) OnScheme(index);
  });
  waterDisplay_ = new QComboBox(this);
  waterDisplay_->setObjectName("ComboBoxWaterDisplay");
  waterDisplay_->setToolTip(
      QStringLiteral("Intensität: die Wurzel des zeitlichen Mittels der quadrierten Auslenkung"));
  for (const tWaterDisplayItem& item : WaterDisplayItems())
    waterDisplay_->addItem(ToQString(item.Caption));
  AddRow(QStringLiteral("Anzeige:"), waterDisplay_);
  connect(waterDisplay_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnWaterDisplay)
      OnWaterDisplay(WaterDisplayItems()[static_cast<size_t>(index)].Display);
  });
  contrast_ =
      AddSlider("TrackBarContrast", QStringLiteral("Kontrast:"), 0, ContrastMax, 10, &OnContrast);
  transparency_ =
      AddSlider("TrackBarPropertiesSceneWaterTransparency", QStringLiteral("Wassertransparenz:"), 0,
                TransparencyMax, 10, &OnTransparency);
  {
    // The start positions give the scene's defaults: contrast 500, alpha 229.
    const QSignalBlocker a(contrast_), b(transparency_);
    contrast_->setValue(50);
    transparency_->setValue(10);
  }
  waterGrid_ =
      AddSwitch("ToggleSwitchWaterGrid", QStringLiteral("Wasseroberfläche rastern:"), &OnWaterGrid);
  environment_ = AddSwitch("ToggleSwitchRenderEnvironment", QStringLiteral("Umgebung darstellen:"),
                           &OnEnvironment);
  environment_->parentWidget()->hide();  // a row the program keeps but does not show
  theory_ =
      AddSwitch("ToggleSwitchShowTheory", QStringLiteral("Theorie einblenden:"), &OnShowTheory);
  theory_->setToolTip(
      QStringLiteral("Knotenlinien, Beugungsrichtungen und Strahlen nach der Theorie"));

  AddTitle(QStringLiteral("Bedienoberfläche"));
  darkMode_ = AddSwitch("ToggleSwitchDarkMode", QStringLiteral("Dark Mode:"), &OnDarkMode);
  column->addStretch(1);
}

void tSettingsPanel::AddTitle(const QString& text) {
  auto* title = new QLabel(text, this);
  title->setFont(PixelFont(PanelTitlePixels, true));
  title->setFixedHeight(PanelTitleHeight);
  layout()->addWidget(title);
}

QWidget* tSettingsPanel::AddRow(const QString& label, QWidget* control, bool controlAtRightEnd) {
  auto* row = new QWidget(this);
  row->setFixedHeight(PanelRowHeight);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(0);
  auto* text = new QLabel(label, row);
  text->setFont(PixelFont(PanelLabelPixels));
  text->setFixedWidth(labelWidth_);
  control->setParent(row);
  line->addWidget(text);
  if (controlAtRightEnd) line->addStretch(1);
  line->addWidget(control, controlAtRightEnd ? 0 : 1);
  layout()->addWidget(row);
  return row;
}

// A row of the tank section: its slider or switch reports through one handler.
void tSettingsPanel::AddTankRow(const tTankRow& row) {
  const tTankRow* rowInTable = &row;
  const QString label = ToQString(row.Label);
  if (row.Switch) {
    connect(NewSwitch(row.Control, label), &QAbstractButton::toggled, this,
            [this, rowInTable](bool on) {
              if (OnTankChanged) OnTankChanged(*rowInTable, on ? 1 : 0, false);
            });
    return;
  }
  ReportValues(
      NewSlider(row.Control, label, row.Min, row.Max, row.TickInterval), this,
      [this, rowInTable](int value, bool held) {
        if (OnTankChanged) OnTankChanged(*rowInTable, value, held);
      },
      [this] {
        if (OnTankReleased) OnTankReleased();
      });
}

QSlider* tSettingsPanel::NewSlider(const std::string& name, const QString& label, int min, int max,
                                   int tick) {
  auto* slider = new tValueSlider(min, max, tick, this);
  slider->setObjectName(QString::fromStdString(name));
  AddRow(label, slider);
  sliders_[name] = slider;
  order_.push_back(slider);
  return slider;
}

QSlider* tSettingsPanel::AddSlider(const std::string& name, const QString& label, int min, int max,
                                   int tick, std::function<void(int)>* handler) {
  QSlider* slider = NewSlider(name, label, min, max, tick);
  connect(slider, &QSlider::valueChanged, this, [handler](int value) {
    if (*handler) (*handler)(value);
  });
  return slider;
}

tToggleSwitch* tSettingsPanel::NewSwitch(const std::string& name, const QString& label) {
  auto* toggle = new tToggleSwitch(this);
  toggle->setObjectName(QString::fromStdString(name));
  AddRow(label, toggle, true);
  switches_[name] = toggle;
  return toggle;
}

tToggleSwitch* tSettingsPanel::AddSwitch(const std::string& name, const QString& label,
                                         std::function<void(bool)>* handler) {
  tToggleSwitch* toggle = NewSwitch(name, label);
  connect(toggle, &QAbstractButton::toggled, this, [handler](bool on) {
    if (*handler) (*handler)(on);
  });
  return toggle;
}

void tSettingsPanel::FillTank(const tTankSettings& tank) {
  for (const tFillStep& step : TankFillSteps(tank)) {
    if (step.Kind == tFillStep::tKind::SetSwitch) {
      Switch(step.Control)->setChecked(step.Value != 0);
    } else {
      Slider(step.Control)->setValue(step.Value);
    }
  }
  ShowGridSize(tank.SizeX);
}

void tSettingsPanel::ShowScene(const tScene& scene) {
  const QSignalBlocker a(scheme_), b(contrast_), c(transparency_), d(waterGrid_), e(environment_);
  scheme_->setCurrentIndex(SchemeIndex(scene.ColorScheme));
  contrast_->setValue(ContrastPosition(scene.Contrast));
  transparency_->setValue(TransparencyPosition(scene.WaterAlpha));
  waterGrid_->setChecked(scene.WaterGrid);
  environment_->setChecked(scene.RenderEnvironment);
}

void tSettingsPanel::SetDarkModeSwitch(bool on) { darkMode_->setChecked(on); }

void tSettingsPanel::ShowPhysicsMode(tPhysicsMode mode) {
  const QSignalBlocker quiet(physics_);
  physics_->setCurrentIndex(mode == tPhysicsMode::Faithful ? 1 : 0);
}

void tSettingsPanel::ShowResolutionHint(bool tooShort) {
  tooShort_ = tooShort;
  ShowHint();
}

void tSettingsPanel::ShowGridHint(const std::u16string& hint) {
  gridHint_ = ToQString(hint);
  ShowHint();
}

// One hint line: waves too short for the grid matter more than the mode.
void tSettingsPanel::ShowHint() {
  hint_->setText(tooShort_ ? ToQString(WaveTooShortHint) : gridHint_);
}

void tSettingsPanel::ShowGridSize(int32_t size) {
  const QSignalBlocker quiet(gridSize_);
  const std::vector<tGridSizeItem> items = GridSizeItems(size);
  gridSize_->clear();
  for (const tGridSizeItem& item : items) gridSize_->addItem(ToQString(item.Caption), item.Size);
  gridSize_->setCurrentIndex(GridSizeIndex(items, size));
}

void tSettingsPanel::ShowFastForward(int32_t steps) {
  const QSignalBlocker quiet(fastForward_);
  fastForward_->setCurrentIndex(fastForward_->findData(ValidFastForward(steps)));
}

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
  waterDisplay_->setCurrentIndex(display == tWaterDisplay::Intensity ? 1 : 0);
}

void tSettingsPanel::ShowTheorySwitch(bool on) {
  const QSignalBlocker quiet(theory_);
  theory_->setChecked(on);
}
