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

// The indented labels of the damping row begin with five blanks.
const QString DampingFactorLabel = QStringLiteral("     Dämpfungsfaktor:");
const QString BorderWidthLabel = QStringLiteral("     Randbreite:");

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
  AddSlider("TrackBarPropertiesRippleTankSpeedValue",
            QStringLiteral("Ausbreitungsgeschwindigkeit:"), 1, 12, 1, &OnSpeed);
  AddSlider("TrackBarPropertiesRippleTankFluidityValue", QStringLiteral("Fluidität:"), 1, 100, 10,
            &OnFluidity);
  AddSwitch("ToggleSwitchDamping", QStringLiteral("Dämpfung an den Rändern:"), &OnDamping);
  AddSlider("TrackBarPropertiesRippleTankBorderDampingValue", DampingFactorLabel, 10, 20, 1,
            &OnDampingFactor);
  AddSlider("TrackBarPropertiesRippleTankBorderWidthValue", BorderWidthLabel, 0, 50, 5,
            &OnBorderWidth);
  physics_ = new QComboBox(this);
  physics_->setObjectName("ComboBoxPhysicsMode");
  for (const tPhysicsMode mode : PhysicsModes)
    physics_->addItem(ToQString(PhysicsModeDisplayName(mode)));
  AddRow(ToQString(PhysicsModeLabel) + QLatin1Char(':'), physics_);
  connect(physics_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && OnPhysicsMode) OnPhysicsMode(PhysicsModes[static_cast<size_t>(index)]);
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
  QSlider* contrast =
      AddSlider("TrackBarContrast", QStringLiteral("Kontrast:"), 0, ContrastMax, 10, &OnContrast);
  QSlider* transparency =
      AddSlider("TrackBarPropertiesSceneWaterTransparency", QStringLiteral("Wassertransparenz:"), 0,
                TransparencyMax, 10, &OnTransparency);
  {
    // The start positions give the scene's defaults: contrast 500, alpha 229.
    const QSignalBlocker a(contrast), b(transparency);
    contrast->setValue(50);
    transparency->setValue(10);
  }
  AddSwitch("ToggleSwitchWaterGrid", QStringLiteral("Wasseroberfläche rastern:"), &OnWaterGrid);
  AddSwitch("ToggleSwitchRenderEnvironment", QStringLiteral("Umgebung darstellen:"),
            &OnEnvironment)
      ->parentWidget()
      ->hide();  // a row the program keeps but does not show

  AddTitle(QStringLiteral("Bedienoberfläche"));
  AddSwitch("ToggleSwitchDarkMode", QStringLiteral("Dark Mode:"), &OnDarkMode);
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

QSlider* tSettingsPanel::AddSlider(const char* name, const QString& label, int min, int max,
                                   int tick, std::function<void(int)>* handler) {
  auto* slider = new tValueSlider(min, max, tick, this);
  slider->setObjectName(name);
  AddRow(label, slider);
  connect(slider, &QSlider::valueChanged, this, [handler](int value) {
    if (*handler) (*handler)(value);
  });
  return slider;
}

tToggleSwitch* tSettingsPanel::AddSwitch(const char* name, const QString& label,
                                         std::function<void(bool)>* handler) {
  auto* toggle = new tToggleSwitch(this);
  toggle->setObjectName(name);
  AddRow(label, toggle, true);
  connect(toggle, &QAbstractButton::toggled, this, [handler](bool on) {
    if (*handler) (*handler)(on);
  });
  return toggle;
}

void tSettingsPanel::FillTank(const tTankSectionValues& values) {
  Slider("TrackBarPropertiesRippleTankFluidityValue")->setValue(values.Fluidity);
  Slider("TrackBarPropertiesRippleTankSpeedValue")->setValue(values.Speed);
  Switch("ToggleSwitchDamping")->setChecked(values.Damping);
  Slider("TrackBarPropertiesRippleTankBorderWidthValue")->setValue(values.BorderWidth);
  Slider("TrackBarPropertiesRippleTankBorderDampingValue")->setValue(values.DampingFactor);
}

void tSettingsPanel::ShowScene(const tScene& scene) {
  QSlider* contrast = Slider("TrackBarContrast");
  QSlider* transparency = Slider("TrackBarPropertiesSceneWaterTransparency");
  tToggleSwitch* grid = Switch("ToggleSwitchWaterGrid");
  tToggleSwitch* environment = Switch("ToggleSwitchRenderEnvironment");
  const QSignalBlocker a(scheme_), b(contrast), c(transparency), d(grid), e(environment);
  scheme_->setCurrentIndex(SchemeIndex(scene.ColorScheme));
  contrast->setValue(ContrastPosition(scene.Contrast));
  transparency->setValue(TransparencyPosition(scene.WaterAlpha));
  grid->setChecked(scene.WaterGrid);
  environment->setChecked(scene.RenderEnvironment);
}

void tSettingsPanel::SetDarkModeSwitch(bool on) { Switch("ToggleSwitchDarkMode")->setChecked(on); }

void tSettingsPanel::ShowPhysicsMode(tPhysicsMode mode) {
  const QSignalBlocker quiet(physics_);
  physics_->setCurrentIndex(mode == tPhysicsMode::Faithful ? 1 : 0);
}

void tSettingsPanel::ShowResolutionHint(bool tooShort) {
  hint_->setText(tooShort ? ToQString(WaveTooShortHint) : QString());
}

QSlider* tSettingsPanel::Slider(const char* name) const {
  return findChild<QSlider*>(QString::fromLatin1(name));
}

tToggleSwitch* tSettingsPanel::Switch(const char* name) const {
  return findChild<tToggleSwitch*>(QString::fromLatin1(name));
}
