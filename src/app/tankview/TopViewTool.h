#pragma once
// The tools on the top view: the ruler, the probe tool and select-and-drag.
// The tank view hands every mouse event of its picture to its tools in the
// order they were added; the first that takes an event ends its way, and a
// tool whose button is latched takes the clicks that are its own. Cancel
// ends what a tool has in progress where it is (a menu or a dialog takes the
// mouse). Header only.

#include <QPoint>

struct tToolEvent {
  QPoint Pixel;                     // on the picture, in its pixels (may lie outside it)
  QPoint Global;                    // on the screen: where a menu opens
  Qt::MouseButton Button;           // pressed or released; Qt::NoButton for a move
  Qt::MouseButtons Buttons;         // held during the event
  Qt::KeyboardModifiers Modifiers;  // Shift draws a ruler on open water
  bool OnPicture;                   // Pixel lies on the picture
};

class tTopViewTool {
 public:
  virtual ~tTopViewTool() = default;
  // Each is true when the tool took the event: the tools after it do not see it.
  virtual bool Press(const tToolEvent& /*event*/) { return false; }
  virtual bool Move(const tToolEvent& /*event*/) { return false; }
  virtual bool Release(const tToolEvent& /*event*/) { return false; }
  virtual void Cancel() {}
  // The tool's button is down: its clicks are the tool's.
  virtual bool Latched() const { return false; }
};
