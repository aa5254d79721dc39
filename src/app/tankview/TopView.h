#pragma once
// The top view of the tank as a part: it owns its raster (315 x 315 pixels),
// draws the tank with its objects in the theme's colours and shows the
// picture in the tank view. It draws again whenever the document announces
// a change of the objects, the tank or the grid, another project or a state
// put back, when the theme changes and when the language does (the top
// view's texts). Implemented in TopView.cpp.

#include <QObject>
#include <functional>

#include "ImageCanvas.h"
#include "ProjectDocument.h"
#include "Theme.h"
#include "UTarvoCanvasProcedures.h"

class tTankView;

class tTopView final : public QObject {
 public:
  tTopView(tProjectDocument& document, tTheme& theme, tTankView& view);

  // Draws the picture now and shows it.
  void Draw();
  // The raster of the last drawing: its size maps picture pixels to the tank.
  const tImageCanvas& Raster() const { return raster_; }
  // The colours of the last drawing (the screen graph's frame takes its grid line's).
  const tTopViewColors& Colors() const { return colors_; }
  // After every drawing.
  std::function<void()> OnDrawn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const tProgramData& data_;
  const tTheme& theme_;
  tTankView& view_;
  tImageCanvas raster_{315, 315};
  tTopViewFilters filters_;
  tTopViewColors colors_{};
};
