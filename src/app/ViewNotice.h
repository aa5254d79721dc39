#pragma once
// `ViewNotice`: a few lines in the 3D view, centred near its lower edge, that
// say why the program did something the teacher did not ask for (a project
// runs in another mode than the one chosen, the tank's edges throw the waves
// back). The lines show for a few seconds after the last one came, then fade
// out together. They are a widget over the view, not part of the picture:
// saved pictures and films never show them. Each line keeps how its text is
// made, so a new language shows it again in that language.
// Implemented in ViewNotice.cpp.

#include <QLabel>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

#include "UserTexts.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class tViewNotice final : public QLabel {
 public:
  // Milliseconds a notice shows at full strength, and then fades.
  static constexpr int HoldMs = 6000, FadeMs = 1500;

  explicit tViewNotice(QWidget* view);

  // Shows `text` as the line `key`: a line of the same key is replaced, the
  // others stay; the fade starts HoldMs after this call.
  void Show(const std::string& key, tText text);
  // Removes every line at once (a new project, the presentation mode).
  void Clear();
  // The lines shown now (empty when the notice has faded), in the language in force.
  QStringList Lines() const;
  // Shorter times for tests.
  void SetTimes(int holdMs, int fadeMs);
  // Centred in the view, clear of its lower edge and the stopwatch line;
  // again whenever the view resizes.
  void Place();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLines();
  void Faded();

  std::vector<std::pair<std::string, tText>> lines_;
  QTimer hold_;
  QGraphicsOpacityEffect* opacity_;
  QPropertyAnimation* fade_;
};
