#pragma once
// The settings panel `PanelPropertiesRippleTank` over the top-left corner of
// the 3D view, 379 pixels wide with a 1-pixel frame, in three sections: the
// tank ("Wellenwanne", with the propagation mode, the grid size, the
// fast-forward and a hint when the waves are too short for the grid or the
// classic mode meets a finer grid), the display ("Darstellung") and the user
// interface ("Bedienoberfläche"); in a view lower than the panel its rows
// scroll inside its frame. It shows values and reports changes; what a change
// writes is the window's (the scalings are in SettingsRules.h).
// Implemented in SettingsPanel.cpp.

#include <QComboBox>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FramedPanel.h"
#include "Language.h"
#include "SettingsRules.h"

class QLabel;
class QScrollArea;
class QSlider;
class tToggleSwitch;
class tSliderValue;

class tSettingsPanel final : public tFramedPanel {
 public:
  // 492 pixels for the three sections, and rows for the propagation mode, the
  // grid size, the fast-forward, the hint line, the display of the water,
  // the theory switch and the language; the hint row grows when its lines
  // need more (FullHeight).
  static constexpr int Width = 379, Height = 492 + 7 * 40;

  explicit tSettingsPanel(QWidget* parent = nullptr);

  // The panel in a view `viewHeight` pixels high: all of it when it fits,
  // else as high as the view, its rows scrolling inside the frame. The panel
  // fits itself into its parent whenever that resizes.
  void FitInto(int viewHeight);
  QScrollArea* Scroller() const { return scroller_; }

  // The tank section from the tank's settings, in the order of
  // TankFillSteps. A slider or switch that changes runs its handler, as if
  // the user had moved it: values the controls cannot show are written back
  // in their resolution.
  void FillTank(const tTankSettings& tank);
  // The display section shows the scene's values without writing anything
  // back; the scene keeps them exactly until the user moves a control.
  void ShowScene(const tScene& scene);
  // The dark-mode switch; a change runs its handler.
  void SetDarkModeSwitch(bool on);
  // The propagation mode, shown without running its handler.
  void ShowPhysicsMode(tPhysicsMode mode);
  // The hint that the waves are too short for the grid, or none.
  void ShowResolutionHint(bool tooShort);
  // The grid size among the control's items (GridSizeItems), without running
  // its handler, and the hint for the grid in the mode (GridSizeHint), shown
  // when the waves are not too short.
  void ShowGridSize(int32_t size);
  void ShowGridHint(const std::u16string& hint);
  // The line that the tank's edges throw the waves back (BorderReflectsWaves).
  void ShowBorderHint(bool reflects);
  // The panel's height with all its rows: Height, and more while the hint
  // row needs more than one line.
  int FullHeight() const { return fullHeight_; }
  // The fast-forward's steps per tick, without running its handler.
  void ShowFastForward(int32_t steps);
  // The display of the water, without running its handler.
  void ShowWaterDisplay(tWaterDisplay display);
  // The theory switch ("Theorie einblenden"), without running its handler.
  void ShowTheorySwitch(bool on);
  // The switch "Wanne einpassen", without running its handler.
  void ShowFitTank(bool on);
  // The language ("Sprache"), without running its handler.
  void ShowLanguage(tLanguage language);

  // ---- Handlers, each with the control's new value ----
  // A control of the tank section (TankRows) changed; `held` while the user
  // still holds its thumb. OnTankReleased: the thumb was let go.
  std::function<void(const tTankRow& row, int value, bool held)> OnTankChanged;
  std::function<void()> OnTankReleased;
  std::function<void(int)> OnScheme;  // index of the chosen item
  std::function<void(int)> OnContrast, OnTransparency;
  std::function<void(bool)> OnWaterGrid, OnEnvironment, OnDarkMode, OnShowTheory, OnFitTank;
  std::function<void(tPhysicsMode)> OnPhysicsMode;
  std::function<void(int32_t size)> OnGridSize;      // cells per side
  std::function<void(int32_t steps)> OnFastForward;  // steps per pump tick
  std::function<void(tWaterDisplay)> OnWaterDisplay;
  std::function<void(tLanguage)> OnLanguage;

  // The controls by the names of their rows.
  QSlider* Slider(const std::string& name) const;
  // The value beside that slider, and its field to type it.
  tSliderValue* Value(const std::string& name) const { return values_.at(name); }
  tToggleSwitch* Switch(const std::string& name) const;
  tToggleSwitch* DarkModeSwitch() const { return darkMode_; }
  const std::vector<QSlider*>& Sliders() const { return order_; }  // top to bottom
  QComboBox* SchemeList() const { return scheme_; }
  QComboBox* PhysicsModeList() const { return physics_; }
  QComboBox* GridSizeList() const { return gridSize_; }
  QComboBox* FastForwardList() const { return fastForward_; }
  QComboBox* WaterDisplayList() const { return waterDisplay_; }
  QComboBox* LanguageList() const { return language_; }
  QLabel* ResolutionHint() const { return hint_; }

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A text of the panel in the current language; run again on a change.
  using tShownText = std::function<QString()>;
  void AddTitle(tShownText text);
  QWidget* AddRow(tShownText label, QWidget* control, bool controlAtRightEnd = false);
  void AddTankRow(const tTankRow& row);
  // A labelled slider or switch, kept by its name (and the slider in order).
  // With its value beside it (`text`; the plain number without one), typed
  // on a click (`typed`; the first number, clamped, without one).
  QSlider* NewSlider(const std::string& name, tShownText label, int min, int max, int tick,
                     std::function<QString(int)> text = {},
                     std::function<std::optional<int>(const QString&)> typed = {});
  tToggleSwitch* NewSwitch(const std::string& name, tShownText label);
  // The same, reporting each change to `handler`.
  QSlider* AddSlider(const std::string& name, tShownText label, int min, int max, int tick,
                     std::function<void(int)>* handler);
  tToggleSwitch* AddSwitch(const std::string& name, tShownText label,
                           std::function<void(bool)>* handler);
  // Sets `set` now and after every change of the language.
  void Keep(std::function<void()> set);
  // Every text again, in the language now chosen.
  void Retranslate();

  std::vector<std::function<void()>> texts_;
  QScrollArea* scroller_ = nullptr;
  QWidget* page_ = nullptr;  // the rows, inside the scroller
  QComboBox* language_ = nullptr;
  int32_t gridSizeShown_ = 100;
  int labelWidth_;
  QComboBox* scheme_ = nullptr;
  QComboBox* physics_ = nullptr;
  QComboBox* gridSize_ = nullptr;
  QComboBox* fastForward_ = nullptr;
  QComboBox* waterDisplay_ = nullptr;
  QLabel* hint_ = nullptr;
  bool tooShort_ = false;
  bool borderReflects_ = false;
  int fullHeight_ = Height;
  std::u16string gridHint_;  // German, as the rules give it
  void ShowHint();
  QSlider* contrast_ = nullptr;
  QSlider* transparency_ = nullptr;
  tToggleSwitch* waterGrid_ = nullptr;
  tToggleSwitch* environment_ = nullptr;
  tToggleSwitch* theory_ = nullptr;
  tToggleSwitch* fitTank_ = nullptr;
  tToggleSwitch* darkMode_ = nullptr;
  std::map<std::string, QSlider*> sliders_;
  std::map<std::string, tSliderValue*> values_;
  std::vector<QSlider*> order_;
  std::map<std::string, tToggleSwitch*> switches_;
};
