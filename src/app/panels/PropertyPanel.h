#pragma once
// One object property panel, built from its layout (PanelRules.h): a bold
// title line (with the panel's drop-down lists at its right end), then rows
// of a 170-pixel label and a slider, the two drop-mode
// radio buttons with their clickable texts, a note, or a screen's graph, and
// for periodic exciters two lines reading out their wave, for slit plates a
// line of what the grid makes of them.
// Controls carry the names of the layout, so tests find them by name. The
// panel fills itself from fill steps; what a change writes is the window's.
// Implemented in PropertyPanel.cpp.

#include <QFrame>
#include <QImage>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PanelRules.h"
#include "WaveReadout.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class tSliderValue;
class QSlider;

class tPropertyPanelWidget final : public QFrame {
 public:
  static constexpr int ScreenImageWidth = 313, ScreenImageHeight = 177;

  tPropertyPanelWidget(const tPanelLayout& layout, QWidget* parent = nullptr);

  tPropertyPanel Panel() const { return layout_.Panel; }
  const tPanelLayout& Layout() const { return layout_; }

  // Runs the steps in order. Slider positions are clamped to their range;
  // a change of a slider or radio button runs its handler, as if the user
  // had moved it.
  void Apply(const std::vector<tFillStep>& steps);
  void SetScreenImage(const QImage& image);
  // The wave's two lines; nothing hides them. A panel without a readout
  // ignores this.
  void ShowWaveReadout(const std::optional<tWaveReadout>& readout);
  // The motion line (tWaveReadoutRows::MotionControl); hidden while empty.
  void ShowMotionNote(const std::u16string& note);
  // The line of what the grid makes of the stated values
  // (tPanelLayout::GridNoteControl); hidden while empty.
  void ShowGridNote(const std::u16string& note);
  // Both for `exciter` in `tank` in the tank's mode (WaveReadout.h).
  void ShowWaveOf(const tRippleTank& tank, const tObjects& exciter);
  QLabel* ReadoutLine(const std::string& control) const;

  // A slider moved (by the user or by filling), with its new position;
  // `held` while the user still holds its thumb.
  std::function<void(const tSliderRow& row, int position, bool held)> OnSliderChanged;
  // The user let go of a slider's thumb.
  std::function<void()> OnSliderReleased;
  // A drop-mode button became checked: true for "zufällig".
  std::function<void(bool random)> OnDropModeChosen;
  // A choice row's list shows another item (chosen by the user or by
  // filling), with its index.
  std::function<void(const tChoiceRow& row, int index)> OnChoiceChanged;

  QSlider* Slider(const std::string& control) const;
  // The value shown beside that slider, and the field to type it.
  tSliderValue* Value(const std::string& control) const { return values_.at(control); }
  std::vector<QSlider*> Sliders() const;  // in row order
  QComboBox* Choice(const std::string& control) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Sets `set` now and again after every change of the language.
  void Keep(std::function<void()> set);
  // `label` shows the rules' text `german` in the current language.
  void KeepTranslated(QLabel* label, std::u16string german);
  std::vector<std::function<void()>> texts_;
  void AddTitle();
  void AddSliderRow(const tSliderRow& row);
  void AddRadioRow();
  void AddChoice(QWidget* line, const tChoiceRow& row);
  QLabel* AddReadoutLine(const std::string& name);
  QWidget* NewRow(const std::string& name);
  QRadioButton* AddRadio(QWidget* row, const std::string& name, const char* text, bool random);

  tPanelLayout layout_;
  std::map<std::string, QSlider*> sliders_;
  std::map<std::string, tSliderValue*> values_;
  std::map<std::string, QWidget*> rows_;
  std::map<std::string, QRadioButton*> radios_;
  std::map<std::string, QComboBox*> choices_;
  QButtonGroup* radioGroup_ = nullptr;
  QLabel* screenImage_ = nullptr;
  QLabel* wavelength_ = nullptr;
  QLabel* period_ = nullptr;
  QLabel* motion_ = nullptr;
  QLabel* gridNote_ = nullptr;
};
