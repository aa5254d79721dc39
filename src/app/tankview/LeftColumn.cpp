#include "LeftColumn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CommandActions.h"
#include "Icons.h"
#include "Language.h"
#include "ProbePanel.h"
#include "PropertyPanel.h"
#include "TankView.h"

namespace {

constexpr int Inset = 12;  // pixels between the column's frame and its contents

QFrame* Strip(const char* name, QWidget* parent) {
  auto* strip = new QFrame(parent);
  strip->setObjectName(name);
  strip->setFixedHeight(tLeftColumn::StripHeight);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  return strip;
}

}  // namespace

tLeftColumn::tLeftColumn(QWidget* parent) : tFramedPanel(parent) {
  setObjectName("PanelLeft");
  setFixedWidth(Width);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(1, 1, 1, 1);
  column->setSpacing(0);

  QFrame* menu = Strip("PanelMenu", this);
  mainMenu_ = MakeGlyphButton("SpeedButtonMainMenu", tGlyph::Menu, menu);
  setting_ = MakeGlyphButton("SpeedButtonSetting", tGlyph::Settings, menu);
  setting_->setCheckable(true);  // latching: down while the settings panel shows
  menu->layout()->addWidget(mainMenu_);
  static_cast<QHBoxLayout*>(menu->layout())->addStretch(1);
  menu->layout()->addWidget(setting_);
  column->addWidget(menu);

  auto* controls = new QWidget(this);
  controls->setObjectName("PanelControls");
  auto* inner = new QVBoxLayout(controls);
  // The tank view brings its own margin of half a handle around the picture;
  // the strips and panels below keep the column's 12-pixel margins.
  inner->setContentsMargins(Inset - tTankView::Margin, 5, Inset - tTankView::Margin, 5);
  inner->setSpacing(0);
  tankView_ = new tTankView(controls);
  inner->addWidget(tankView_, 0, Qt::AlignHCenter);

  QFrame* footer = Strip("PanelFooter", controls);
  footer->layout()->setContentsMargins(tTankView::Margin, 0, tTankView::Margin, 0);
  add_ = MakeGlyphButton("SpeedButtonAddObject", tGlyph::Add, footer);
  ruler_ = MakeGlyphButton("SpeedButtonRuler", tGlyph::Ruler, footer);
  ruler_->setCheckable(true);  // latching: down while drags on the top view measure
  delete_ = MakeGlyphButton("SpeedButtonDeleteObject", tGlyph::Delete, footer);
  delete_->hide();  // shown while an object is selected
  probe_ = MakeGlyphButton("SpeedButtonProbe", tGlyph::Probe, footer);
  probe_->setCheckable(true);  // latching: clicks on the tank view place probes while down
  footer->layout()->addWidget(add_);
  footer->layout()->addWidget(probe_);
  footer->layout()->addWidget(ruler_);
  // One tool at a time: a click on the top view places a probe or starts a ruler.
  connect(probe_, &QToolButton::toggled, this, [this](bool on) {
    if (on) ruler_->setChecked(false);
  });
  connect(ruler_, &QToolButton::toggled, this, [this](bool on) {
    if (on) probe_->setChecked(false);
  });
  static_cast<QHBoxLayout*>(footer->layout())->addStretch(1);
  footer->layout()->addWidget(delete_);
  inner->addWidget(footer);

  auto* properties = new QWidget(controls);
  properties->setObjectName("PanelProperties");
  auto* stack = new QVBoxLayout(properties);
  stack->setContentsMargins(tTankView::Margin, 0, tTankView::Margin, 0);
  stack->setSpacing(0);
  for (const tPanelLayout& layout : PanelLayouts()) {
    auto* panel = new tPropertyPanelWidget(layout, properties);
    panel->hide();
    stack->addWidget(panel);
    panels_[static_cast<size_t>(layout.Panel)] = panel;
  }
  probePanel_ = new tProbePanel(properties);
  probePanel_->hide();  // shown while a probe stands and no object is selected
  stack->addWidget(probePanel_);
  stack->addStretch(1);
  inner->addWidget(properties, 1);
  column->addWidget(controls, 1);
}

void tLeftColumn::ShowOnlyPanel(std::optional<tPropertyPanel> panel) {
  // Hide first, so two panels never show at once, even for a moment.
  for (tPropertyPanelWidget* p : panels_)
    if (!panel || p->Panel() != *panel) p->hide();
  if (panel) Panel(*panel)->show();
}

void tLeftColumn::ShowKeys(const tCommandActions& actions) {
  mainMenu_->setToolTip(ToolTipWithKeys(KeysOf(tPlayCommand::MainMenu).Text,
                                        *actions.PlayAction(tPlayCommand::MainMenu)));
  setting_->setToolTip(Shown(VELMORA_TEXT("Keys", "Einstellungen")));
  add_->setToolTip(
      Shown(VELMORA_TEXT("Keys", "Objekt hinzufügen (Rechtsklick auf die Draufsicht)")));
  probe_->setToolTip(Shown(VELMORA_TEXT("Keys", "Messpunkt setzen")));
  ruler_->setToolTip(Shown(VELMORA_TEXT("Keys", "Messlineal (Umschalt + Ziehen)")));
  delete_->setToolTip(ToolTipWithKeys(VELMORA_TEXT("Keys", "Objekt löschen"), *actions.Remove));
}
