/*
 * Turns a material name into a tMaterial by searching a constant table of rules. A rule holds four
 * colours with fixed red, green and blue parts and an alpha that is either a constant or the
 * environment alpha over a divisor. The alphas are worked out anew on each call, so nothing is
 * kept between calls.
 */
#include "Materials.h"

#include <array>
#include <string_view>

namespace {

// An alpha component: a constant, or EnvironmentAlpha / Divisor when Divisor > 0.
struct tAlphaRule {
  // Used only while Divisor is 0, which is how Fixed() leaves it.
  float Constant;
  float Divisor;
};
constexpr tAlphaRule Fixed(float constant) { return {constant, 0}; }
constexpr tAlphaRule FromEnvironment{0, 255};
// Dividing by 100 lets this alpha exceed 1: an environment alpha of 100 already gives 1, and 255
// gives 2.55.
constexpr tAlphaRule FromEnvironmentInk{0, 100};

struct tColorRule {
  float R, G, B;
  tAlphaRule A;
};
constexpr tColorRule Black{0, 0, 0, Fixed(0)};

struct tMaterialRule {
  std::u16string_view Name;
  tColorRule Diffuse, Ambient, Specular, Emissive;
  float Power;
};

constexpr tAlphaRule E = FromEnvironment;
// clang-format off
constexpr std::array<tMaterialRule, 14> MaterialTable{{
    {u"CANDLE", {0.99f, 0.98f, 0.73f, E}, {1, 1, 1, E}, {0, 0, 0, E}, Black, 1},
    {u"FLAME", {5, 5, 0, E}, {5, 2.5f, 0, E}, {10, 0, 0, Fixed(1)}, {5, 2.5f, 0, E}, 255},
    {u"SKYBOX", {5, 5, 5, E}, {5, 5, 5, E}, {10, 0, 0, Fixed(1)}, {5, 5, 5, E}, 255},
    {u"CANDLESTICK", {0.54f, 0.37f, 0.12f, E}, {0.64f, 0.37f, 0.12f, E}, {100, 100, 100, E},
     Black, 255},
    {u"INKWELLINK", {0.73f, 0.34f, 0.96f, FromEnvironmentInk}, {0.08f, 0.34f, 0.68f, Fixed(0)},
     {100, 100, 100, Fixed(1)}, Black, 255},
    {u"INKWELLGLASS", {0.73f, 0.34f, 0.96f, E}, {0.08f, 0.34f, 0.68f, E}, {100, 100, 100, E},
     Black, 255},
    {u"FEATHER", {1, 1, 1, E}, {1, 1, 1, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"BOOK1", {1, 0.5f, 0.5f, E}, {1, 0.5f, 0.5f, E}, {0.5f, 0, 0, Fixed(1)}, Black, 1},
    {u"BOOK2", {0.5f, 1, 0.5f, E}, {0.5f, 1, 0.5f, E}, {0, 0.5f, 0, Fixed(1)}, Black, 1},
    {u"PAPER", {3, 3, 3, E}, {3, 3, 3, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"TABLE", {2, 2, 2, E}, {2, 2, 2, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"TANKWALLS", {1, 1, 0.8f, E}, {1, 1, 0.8f, E}, {0, 0, 0, Fixed(1)}, Black, 1},
    {u"WALLS", {0.5f, 0.5f, 0.2f, E}, {0.5f, 0.5f, 0.2f, E}, {0.5f, 0.5f, 0.5f, Fixed(1.5f)},
     Black, 1},
    {u"PRISMS", {1, 1, 0.8f, E}, {1, 1, 0.8f, E}, {0, 0, 0, Fixed(1)}, Black, 1},
}};
// clang-format on

tColorValue ColorOf(const tColorRule& rule, int32_t environmentAlpha) {
  const tAlphaRule& a = rule.A;
  // The test on Divisor also keeps a constant rule from dividing by zero. An environment alpha of
  // 51 over 255 gives 0.2.
  const float alpha =
      a.Divisor > 0 ? static_cast<float>(environmentAlpha / double{a.Divisor}) : a.Constant;
  return {rule.R, rule.G, rule.B, alpha};
}

}  // namespace

tMaterial MeshMaterial(const tString& name, int32_t environmentAlpha) {
  for (const tMaterialRule& rule : MaterialTable) {
    // The first rule with an equal name wins, so a second row of the same name would never be
    // reached.
    if (rule.Name != name) continue;
    return {ColorOf(rule.Diffuse, environmentAlpha), ColorOf(rule.Ambient, environmentAlpha),
            ColorOf(rule.Specular, environmentAlpha), ColorOf(rule.Emissive, environmentAlpha),
            rule.Power};
  }
  return {};
}
