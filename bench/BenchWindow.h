#pragma once
// The real window for the pump benchmarks: its 3D view exactly width x
// height pixels, an example loaded and the tank running, and a way to let
// the event loop (and so the pump) work for a while. Needs a display larger
// than the window (scripts/bench.sh). Header only.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <string>

#include "UVelmora3D.h"

// Lets the event loop work for `milliseconds` of wall-clock time.
inline void RunEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The main of a benchmark program with windows: Qt's application around
// Google Benchmark's run.
inline int RunWindowBenchmarks(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

struct tBenchWindow {
  tProgramData data;
  tFormVelmora window{data};

  tBenchWindow(int width, int height, const std::string& example) {
    window.resize(width + 400, height);
    window.show();
    window.FormShow(QString());
    QApplication::processEvents();
    const QSize view = window.View()->size();
    window.resize(window.width() + width - view.width(), window.height() + height - view.height());
    QApplication::processEvents();
    window.MenuLoadExample(example);
    window.SpeedButtonStartClick();
  }
};
