#pragma once
// The value of a panel's slider beside it, with its unit, at all times; a
// click on it (or Enter once Tab has reached it) opens a small field to type
// the value: Enter sets the slider
// (as one keyboard step of the slider would: one step of the history),
// Escape or leaving the field cancels. What is typed is read by the panel's
// rule (TypedSliderPosition) and clamped as the slider clamps; the value
// shown afterwards is the clamped one.
// Implemented in SliderValue.cpp.

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <functional>
#include <optional>

class tSliderValue final : public QStackedWidget {
 public:
  tSliderValue(QSlider* slider, std::function<QString(int)> text,
               std::function<std::optional<int>(const QString&)> typed, QWidget* parent);

  // The value's text again (after a change of the language).
  void Refresh();
  QLabel* Shown() const { return shown_; }
  QLineEdit* Field() const { return field_; }
  // Opens the field, as a click on the value does.
  void OpenField();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;  // the language's decimal sign

 private:
  void Commit();
  void Close();

  QSlider* slider_;
  std::function<QString(int)> text_;
  std::function<std::optional<int>(const QString&)> typed_;
  QLabel* shown_;
  QLineEdit* field_;
};
