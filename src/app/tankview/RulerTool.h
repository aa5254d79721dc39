#pragma once
// The measuring ruler on the top view: one line between two tank points with
// its reading (RulerRules.h), drawn over the picture while it exists. A left
// drag on the picture draws it while the latching ruler button is down, and
// with Shift held on open water without the button; Escape or a plain click
// on open water removes it. Plain clicks go on to the picture (a click still
// selects), and the handles lie above the picture, so their drags never
// become rulers. The ruler is view state: nothing of it is saved or enters
// the history; the window removes it for "Neu" and on loading.
// Implemented in RulerTool.cpp.

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "RulerRules.h"
#include "TopViewTool.h"

class QShortcut;
class QToolButton;
class QWidget;
class tTankView;
class tProjectDocument;

class tRulerTool final : public QObject, public tTopViewTool {
 public:
  // A tool of `view`'s picture (the caller adds it), latched by `button`;
  // Escape works anywhere in `window`.
  tRulerTool(tTankView* view, QToolButton* button, QWidget* window);

  // The line and label of a ruler between two tank points, for the scene as
  // it is now (the selection, the exciters and the grid decide the label).
  std::function<tRulerLine(tVector2f from, tVector2f to)> Measure;
  // True where a click at this tank point picks no object.
  std::function<bool(tVector2f at)> IsOpenWater;
  // The ruler appeared, moved or went (the 3D view draws it too).
  std::function<void()> OnChanged;

  // The ruler with its label as the scene reads it now; nothing without one.
  // A ruler being dragged is already there.
  std::optional<tRulerLine> Line() const;

  // No ruler any more; a drag in progress ends without one.
  void Remove();
  // From now on the ruler goes when the document has another project.
  void Follow(tProjectDocument& document);
  // The scene changed (exciters, selection, grid, mode): the label follows.
  void Refresh();

  // A left press (latched, or with Shift on open water) may become a ruler
  // once the mouse moves a few pixels; its release ends it there. A plain
  // click on open water removes the ruler and goes on to the next tool.
  bool Press(const tToolEvent& event) override;
  bool Move(const tToolEvent& event) override;
  bool Release(const tToolEvent& event) override;
  void Cancel() override { gesture_.reset(); }  // the ruler stays as drawn
  bool Latched() const override;

 private:
  // A press that may become a ruler: from here, once the mouse moves far enough.
  struct tGesture {
    tVector2f From;
    QPoint PressPixel;
    bool Dragging = false;
    bool Cancelled = false;  // Escape during the drag: the release does nothing
  };

  tVector2f TankPoint(QPoint pixel) const;
  void SetEnds(tVector2f from, tVector2f to);
  void Changed();

  QWidget* image_ = nullptr;
  QWidget* overlay_ = nullptr;
  QToolButton* button_ = nullptr;
  QShortcut* escape_ = nullptr;
  std::optional<tGesture> gesture_;
  std::optional<std::pair<tVector2f, tVector2f>> ends_;
  std::u16string shownLabel_;  // what the overlay last drew
};
