// The rules of the measuring ruler without widgets: what a ruler reads, which
// exciter's wavelength it counts, and its German label.

#include <gtest/gtest.h>

#include <memory>

#include "RulerRules.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::unique_ptr<tRippleTank> StillTank(int32_t n, tPhysicsMode mode, float speed) {
  auto tank = std::make_unique<tRippleTank>();
  tank->SizeX = tank->SizeY = n;
  tank->PhysicsMode = mode;
  FillSpeedMap(*tank, speed);
  return tank;
}

}  // namespace

// Length, cells, wavelengths and angle of rulers in every direction; the
// top view's y axis points down, so "up" on the screen is a smaller y.
TEST(RulerRules, ReadsLengthCellsWavelengthsAndAngle) {
  struct tCase {
    tVector2f from, to;
    int32_t n;
    std::optional<double> wavelength;  // cells
    const char* label;
  };
  // clang-format off
  const tCase cases[] = {
      // Horizontal, both ways; N = 100; no wave.
      {{10, 50}, {35, 50}, 100, {}, "25,0 Einh. · 25,0 Zellen · 0,0°"},
      {{35, 50}, {10, 50}, 100, {}, "25,0 Einh. · 25,0 Zellen · 180,0°"},
      // Vertical: up on the screen (smaller y) is +90.
      {{50, 60}, {50, 20}, 100, 8.0, "40,0 Einh. · 40,0 Zellen · 5,00 λ · 90,0°"},
      {{50, 20}, {50, 60}, 100, {}, "40,0 Einh. · 40,0 Zellen · -90,0°"},
      // Diagonals and 30 degrees; N = 200 counts twice the cells.
      {{10, 90}, {40, 60}, 200, 12.0, "42,4 Einh. · 84,9 Zellen · 7,07 λ · 45,0°"},
      {{50, 50}, {40, 60}, 100, {}, "14,1 Einh. · 14,1 Zellen · -135,0°"},
      {{0, 50}, {17.320508f, 40}, 100, 8.0, "20,0 Einh. · 20,0 Zellen · 2,50 λ · 30,0°"},
      {{10, 50}, {22.5f, 50}, 200, 12.0, "12,5 Einh. · 25,0 Zellen · 2,08 λ · 0,0°"},
      // Zero length; a wavelength of 0 counts nothing.
      {{30, 30}, {30, 30}, 100, 10.0, "0,0 Einh. · 0,0 Zellen · 0,00 λ · 0,0°"},
      {{10, 50}, {35, 50}, 100, 0.0, "25,0 Einh. · 25,0 Zellen · 0,0°"},
  };
  // clang-format on
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Utf8(RulerLabel(ReadRuler(c.from, c.to, c.n, c.wavelength))), c.label);
  }

  const tRulerReading fine = ReadRuler({10, 90}, {40, 60}, 200, 12.0);
  EXPECT_NEAR(fine.Length, 42.4264, 1e-3);
  EXPECT_NEAR(fine.Cells, 84.8528, 1e-3);
  ASSERT_TRUE(fine.Wavelengths);
  EXPECT_NEAR(*fine.Wavelengths, 7.0711, 1e-3);
  EXPECT_NEAR(fine.Angle, 45.0, 1e-9);
}

TEST(RulerRules, LabelRoundsWithoutMinusZeroOrMinus180) {
  tRulerReading reading;
  reading.Length = 0.04;
  reading.Cells = 0.04;
  reading.Angle = -0.04;
  EXPECT_EQ(Utf8(RulerLabel(reading)), "0,0 Einh. · 0,0 Zellen · 0,0°");
  reading.Angle = -179.96;
  EXPECT_EQ(Utf8(RulerLabel(reading)), "0,0 Einh. · 0,0 Zellen · 180,0°");
  reading.Angle = 179.96;
  EXPECT_EQ(Utf8(RulerLabel(reading)), "0,0 Einh. · 0,0 Zellen · 180,0°");
}

// The selected point or line exciter counts; without one, the only one that
// takes part; with several and none selected, none.
// Several exciters of one wavelength count without a selection (the two
// sources of an interference experiment); several of different ones do not.
TEST(RulerRules, CountsTheSelectedElseTheExcitersSharedWavelength) {
  enum tKind { Point, Line, PointOff, Wall, Drop, PointFaster };
  struct tCase {
    const char* name;
    std::vector<tKind> objects;
    int32_t selected;
    std::optional<int32_t> exciter;
  };
  const tCase cases[] = {
      {"one point exciter, nothing selected", {Point}, -1, 0},
      {"one line exciter among walls", {Wall, Line, Wall}, -1, 1},
      {"several of one wavelength, none selected", {Point, Line}, -1, 0},
      {"several of one wavelength, a wall selected", {Wall, Point, Line}, 0, 1},
      {"wavelengths differ, none selected", {Point, PointFaster}, -1, std::nullopt},
      {"wavelengths differ, one selected", {Point, PointFaster}, 1, 1},
      {"wavelengths differ, a wall selected", {Point, PointFaster, Wall}, 2, std::nullopt},
      {"one, a wall selected", {Point, Wall}, 1, 0},
      {"a switched-off one does not count", {Point, PointOff}, -1, 0},
      {"a switched-off one counts when selected", {Point, PointOff}, 1, 1},
      {"a drop exciter is not periodic", {Drop}, 0, std::nullopt},
      {"no objects", {}, -1, std::nullopt},
      {"a selection outside the table", {Point}, 5, 0},
  };
  const auto tank = StillTank(100, tPhysicsMode::Classic, 7.0f);
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tObjectTable objects;
    for (const tKind kind : c.objects) {
      switch (kind) {
        case Point:
          AddSingleExciter(objects, u"P", 0, 50, 50, 50, 40, 0, true);
          break;
        case PointOff:
          AddSingleExciter(objects, u"O", 0, 50, 30, 30, 40, 0, false);
          break;
        case PointFaster:
          AddSingleExciter(objects, u"F", 0, 50, 70, 70, 60, 0, true);
          break;
        case Line:
          AddParallelExciter(objects, u"L", 0, 50, 10, 20, 90, 20, 40, 0, true);
          break;
        case Wall:
          AddLinearWall(objects, u"W", 0, 0, 10, 70, 90, 70, true);
          break;
        case Drop:
          AddDropExciter(objects, u"D", 0, 50, 50, 50, 1000, false, 0, true);
          break;
      }
    }
    EXPECT_EQ(RulerExciter(*tank, objects, c.selected), c.exciter);
  }
}

// The count of wavelengths uses the core's law where the exciter stands; the
// faithful mode's waves are as long in tank units at every grid size, so the
// same ruler counts the same number of them at N = 100 and N = 200.
TEST(RulerRules, CountsWavelengthsByTheCoresLawAtEveryGridSize) {
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, 40, 0, true);
  const auto coarse = StillTank(100, tPhysicsMode::Faithful, 7.0f);
  const auto fine = StillTank(200, tPhysicsMode::Faithful, 7.0f);
  const std::optional<double> wavelength = RulerWavelength(*coarse, objects, -1);
  ASSERT_TRUE(wavelength);
  EXPECT_DOUBLE_EQ(*wavelength, *ExciterWavelength(*coarse, objects[0], tPhysicsMode::Faithful));

  const tVector2f from{10, 50}, to{90, 50};
  const tRulerReading atCoarse = ReadRuler(from, to, 100, wavelength);
  const tRulerReading atFine = ReadRuler(from, to, 200, RulerWavelength(*fine, objects, -1));
  ASSERT_TRUE(atCoarse.Wavelengths && atFine.Wavelengths);
  EXPECT_NEAR(*atFine.Wavelengths / *atCoarse.Wavelengths, 1.0, 0.02);
  EXPECT_EQ(MeasureRuler(from, to, *coarse, objects, -1).Label, RulerLabel(atCoarse));

  // The classic mode makes no wave below its cutoff: the label leaves λ out.
  const auto classic = StillTank(100, tPhysicsMode::Classic, 7.0f);
  objects[0].Frequency = 20;
  EXPECT_EQ(Utf8(MeasureRuler(from, to, *classic, objects, -1).Label),
            "80,0 Einh. · 80,0 Zellen · 0,0°");
}
