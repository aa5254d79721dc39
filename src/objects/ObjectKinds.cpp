/*
 * Translates between the strings stored in an object record and the kinds, families and default
 * names the code works with, using two constant tables searched row by row. What a table does not
 * hold comes back as Unknown or as an empty text, not as an error. On these lookups rest the small
 * rules about a record: whether it takes part, how its drops are timed, whether its edge swallows,
 * which Mach number it has. Nothing here changes a record.
 */
#include "ObjectKinds.h"

#include <array>
#include <string_view>

#include "UserTexts.h"

namespace {

// One row per kind. Each view must cover a whole string literal, because the lookups hand out its
// data() as zero-terminated text.
struct tKindEntry {
  tObjectKind Kind;
  std::u16string_view Category;
  tObjectFamily Family;
  std::u16string_view BaseName;
};

// clang-format off
// The base names are German as the program has always written them into
// files; VELMORA_TEXT16 marks them for the base names of the English interface.
constexpr std::array<tKindEntry, 15> Kinds{{
    {tObjectKind::SingleExciter,   u"SINGLE EXCITER",   tObjectFamily::Exciter, VELMORA_TEXT16("Objects", "Punktförmiger Erreger")},
    {tObjectKind::ParallelExciter, u"PARALLEL EXCITER", tObjectFamily::Exciter, VELMORA_TEXT16("Objects", "Parallelerreger")},
    {tObjectKind::RandomExciter,   u"RANDOM EXCITER",   tObjectFamily::Exciter, VELMORA_TEXT16("Objects", "Regen")},
    {tObjectKind::DropExciter,     u"DROP EXCITER",     tObjectFamily::Exciter, VELMORA_TEXT16("Objects", "Wassertropfen")},
    {tObjectKind::LinearWall,      u"LINEAR WALL",      tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Wand")},
    {tObjectKind::RectangleWall,   u"RECTANGLE WALL",   tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Rechteckförmige Wand")},
    {tObjectKind::CircleWall,      u"CIRCLE WALL",      tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Kreisförmige Wand")},
    {tObjectKind::EllipseWall,     u"ELLIPSE WALL",     tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Ellipsenförmige Wand")},
    {tObjectKind::Prism3,          u"3-SIDED PRISM",    tObjectFamily::Prism,   VELMORA_TEXT16("Objects", "3-seitiges Prisma")},
    {tObjectKind::Prism4,          u"4-SIDED PRISM",    tObjectFamily::Prism,   VELMORA_TEXT16("Objects", "4-seitiges Prisma")},
    {tObjectKind::Prism5,          u"5-SIDED PRISM",    tObjectFamily::Prism,   VELMORA_TEXT16("Objects", "5-seitiges Prisma")},
    {tObjectKind::EllipsePrism,    u"ELLIPSE PRISM",    tObjectFamily::Prism,   VELMORA_TEXT16("Objects", "Ellipsenförmiges Prisma")},
    {tObjectKind::Screen,          u"SCREEN",           tObjectFamily::Screen,  VELMORA_TEXT16("Objects", "Schirm")},
    {tObjectKind::ParabolicMirror, u"PARABOLIC MIRROR", tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Parabolspiegel")},
    {tObjectKind::SlitPlate,       u"SLIT PLATE",       tObjectFamily::Wall,    VELMORA_TEXT16("Objects", "Spaltblende")},
}};

constexpr std::array<std::pair<tObjectFamily, std::u16string_view>, 4> Families{{
    {tObjectFamily::Exciter, u"EXCITER"},
    {tObjectFamily::Wall,    u"WALL"},
    {tObjectFamily::Prism,   u"PRISM"},
    {tObjectFamily::Screen,  u"SCREEN"},
}};
// clang-format on

}  // namespace

// The match is exact, including case and spaces: "LINEAR WALL" is found, "Linear Wall" is Unknown.
tObjectKind KindOfCategory(const tString& category) {
  for (const tKindEntry& entry : Kinds)
    if (entry.Category == category) return entry.Kind;
  return tObjectKind::Unknown;
}

tObjectKind KindOf(const tObjects& object) { return KindOfCategory(object.Category); }

// Reads ObjectModel alone, while KindOf reads Category alone. For a record whose two strings
// disagree, this and FamilyOfKind(KindOf(object)) give different families.
tObjectFamily FamilyOf(const tObjects& object) {
  for (const auto& [family, name] : Families)
    if (name == object.ObjectModel) return family;
  return tObjectFamily::Unknown;
}

const char16_t* FamilyName(tObjectFamily family) {
  for (const auto& [f, name] : Families)
    if (f == family) return name.data();
  return u"";
}

const char16_t* CategoryName(tObjectKind kind) {
  for (const tKindEntry& entry : Kinds)
    if (entry.Kind == kind) return entry.Category.data();
  return u"";
}

const char16_t* BaseName(tObjectKind kind) {
  for (const tKindEntry& entry : Kinds)
    if (entry.Kind == kind) return entry.BaseName.data();
  return u"";
}

tString ShownBaseName(tObjectKind kind) {
  const tString german = BaseName(kind);
  // An unknown kind has no base name, and the text lookup is then skipped.
  return german.empty() ? german : ShownText("Objects", german);
}

namespace {

// True when `name` is `base` or `base` with a number: "Wand", "Wand (3)".
bool MadeFrom(const tString& name, const tString& base) {
  // Without the test for an empty base, every name would count as made from it, since an empty
  // prefix always matches.
  if (base.empty() || name.compare(0, base.size(), base) != 0) return false;
  if (name.size() == base.size()) return true;
  const std::u16string_view rest = std::u16string_view(name).substr(base.size());
  // The shortest ending is " (1)", four characters, so "Wand ()" fails here, as does a longer word
  // such as "Wandlampe".
  if (rest.size() < 4 || rest.substr(0, 2) != u" (" || rest.back() != u')') return false;
  // Leaves out the two characters in front and the bracket behind: " (12)" has five characters,
  // and the two from index 2 are "12".
  for (const char16_t c : rest.substr(2, rest.size() - 3))
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

tString DuplicateBaseName(const tObjects& source) {
  const tObjectKind kind = KindOf(source);
  const tString german = BaseName(kind);
  // A copy of "Wand (3)" is named from "Wand" again, so numbers do not pile up and a German name
  // stays German under another interface language. A name the user chose gives way to the shown
  // base name.
  return MadeFrom(source.Name, german) ? german : ShownBaseName(kind);
}

tObjectFamily FamilyOfKind(tObjectKind kind) {
  for (const tKindEntry& entry : Kinds)
    if (entry.Kind == kind) return entry.Family;
  return tObjectFamily::Unknown;
}

bool IsWallKind(tObjectKind kind) { return FamilyOfKind(kind) == tObjectFamily::Wall; }

bool IsPeriodicExciterKind(tObjectKind kind) {
  return kind == tObjectKind::SingleExciter || kind == tObjectKind::ParallelExciter;
}

std::optional<int32_t> SlowestPeriodicFrequency(const tObjectTable& objects) {
  std::optional<int32_t> slowest;
  for (const tObjects& object : objects) {
    if (!TakesPart(object) || !IsPeriodicExciterKind(KindOf(object))) continue;
    // Frequencies outside 1..179 are passed over, so a 0 cannot win as the slowest. Of 40, 10 and
    // 0 the result is 10; with none in range it is empty.
    if (object.Frequency < 1 || object.Frequency > 179) continue;
    if (!slowest || object.Frequency < *slowest) slowest = object.Frequency;
  }
  return slowest;
}

bool IsRoundWallKind(tObjectKind kind) {
  return kind == tObjectKind::CircleWall || kind == tObjectKind::EllipseWall;
}

bool IsSwallowingWall(const tObjects& object) {
  // The kind is checked as well, so the same number in another kind's Custom3Integer does not
  // count. Mirrors and slit plates are walls too.
  return IsWallKind(KindOf(object)) && object.Custom3Integer == SwallowingEdge;
}

int32_t PrismCorners(tObjectKind kind) {
  switch (kind) {
    case tObjectKind::Prism3:
      return 3;
    case tObjectKind::Prism4:
      return 4;
    case tObjectKind::Prism5:
      return 5;
    default:
      // Covers the ellipse prism, which has no corners, as well as kinds that are not prisms.
      return 0;
  }
}

int32_t TopViewPrismCorners(tObjectKind kind) {
  const int32_t corners = PrismCorners(kind);
  // The fallback of 3 also applies to the ellipse prism and to kinds that are no prism at all, so
  // callers must check the kind themselves.
  return corners > 0 ? corners : 3;
}

// Stricter than ShowsEnabled: a record with Enabled = 2 is shown as enabled but does not take
// part.
bool TakesPart(const tObjects& object) { return object.Enabled == 1; }

bool ShowsEnabled(const tObjects& object) { return object.Enabled != 0; }

// A DropRandom other than 0 or 1 satisfies neither this nor DropsAtRandom.
bool DropsByTimer(const tObjects& exciter) { return exciter.DropRandom == 0; }

bool DropsAtRandom(const tObjects& exciter) { return exciter.DropRandom == 1; }

std::optional<float> MachNumber(const tObjects& object) {
  if (KindOf(object) != tObjectKind::SingleExciter) return std::nullopt;
  const float m = object.Custom2Single;
  // NaN fails both comparisons; +inf fails the second.
  if (!(m > 0.0f && m <= MaxMachNumber)) return std::nullopt;
  return m;
}

// Unlike MachNumber, this checks neither the kind nor the value, so the number has a meaning only
// when MachNumber returns one.
float MotionDirection(const tObjects& object) { return object.Custom3Single; }
