// libFuzzer target for the project reader: any bytes must either be refused
// with a tProjectError or load; a loaded project must serialise to bytes that
// read back to the same bytes, and must apply to a program without harm.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "UTarvoDiskProcedures.h"
#include "UTarvoRippleTankProcedures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tBytes bytes(data, data + size);
  tProjectData project;
  try {
    project = ParseProject(bytes, "fuzz");
  } catch (const tProjectError&) {
    return 0;
  }
  const tBytes written = SerializeProject(project);
  if (SerializeProject(ParseProject(written, "fuzz")) != written) std::abort();

  static tProgramData* program = [] {
    auto* p = new tProgramData();
    SetDefaults(*p);
    return p;
  }();
  ApplyProject(*program, std::move(project), u"fuzz");
  tManualClock clock(1000);
  tRandomGenerator random(1);
  for (int i = 0; i < 3; ++i) {
    clock.Advance(26);
    StepTank(*program->RippleTank, program->Objects, {&clock, &random});
  }
  return 0;
}
