// velmora3d-demo: runs the wave core in the terminal. Two point exciters in
// phase make an interference pattern; every few steps the water height is
// drawn as characters (dark = trough, bright = crest).
//
// Usage: velmora3d-demo [steps]   (default 400; 0 runs until Ctrl+C)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

void DrawFrame(const tRippleTank& tank, int step) {
  static const char shades[] = " .:-=+*#%@";
  std::string frame = "\x1b[H";  // cursor home: redraw in place
  for (int y = 0; y < tank.SizeY; y += 2) {
    for (int x = 0; x < tank.SizeX; ++x) {
      const float h = -tank.Height[x][y] / 20000.0f;  // positive velocity pushes water down
      int level = static_cast<int>((h + 1.0f) * 4.5f);
      level = level < 0 ? 0 : level > 9 ? 9 : level;
      frame += shades[level];
    }
    frame += '\n';
  }
  frame += "Schritt " + std::to_string(step) + "  (Strg+C beendet)\n";
  std::fputs(frame.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const long steps = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 400;
  auto tank = std::make_unique<tRippleTank>();
  tank->BorderDamping = true;
  tObjectTable objects;
  AddSingleExciter(objects, u"Erreger A", 0, 50, 40, 50, 20, 0, true);
  AddSingleExciter(objects, u"Erreger B", 0, 50, 60, 50, 20, 0, true);
  ClearTank(*tank);
  // Point exciters only: neither the clock nor the generator decides anything.
  tSystemClock clock;
  tRandomGenerator random;
  std::fputs("\x1b[2J", stdout);
  for (long step = 1; steps == 0 || step <= steps; ++step) {
    StepTank(*tank, objects, {clock, random});
    if (step % 2 == 0) {
      DrawFrame(*tank, static_cast<int>(step));
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
  }
  return 0;
}
