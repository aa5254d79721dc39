// Lookup by name, unique names, renaming and the typed accessors.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Messages.h"
#include "UTarvoObjectProcedures.h"
#include "UserTexts.h"

namespace {

// The slot named by a position number 1..5, or nullptr.
template <typename Table>
auto PositionSlot(Table& objects, int32_t objectNr, int32_t positionNr)
    -> decltype(&objects[objectNr].Position1) {
  auto& object = objects[objectNr];
  switch (positionNr) {
    case 1:
      return &object.Position1;
    case 2:
      return &object.Position2;
    case 3:
      return &object.Position3;
    case 4:
      return &object.Position4;
    case 5:
      return &object.Position5;
    default:
      return nullptr;
  }
}

bool IsNameTaken(const tObjectTable& objects, const tString& name) {
  return GetObjectIndexByName(objects, name) >= 0;
}

tString Decimal(int32_t n) {
  const std::string digits = std::to_string(n);
  return tString(digits.begin(), digits.end());
}

// The unique-name rule, for any test `taken` of the names in use: `base`
// trimmed when free, otherwise `base` + " (n)" with the first free n from
// `next` on. `next` is left one past the n used, so a caller that only adds
// names can go on from there for the same base.
template <typename Taken>
tString FirstFreeName(const tString& base, const Taken& taken, int32_t& next) {
  tString candidate = TrimName(base);
  while (taken(candidate)) candidate = base + u" (" + Decimal(next++) + u")";
  return candidate;
}

}  // namespace

int32_t GetObjectIndexByName(const tObjectTable& objects, const tString& name) {
  for (size_t i = objects.size(); i-- > 0;)
    if (objects[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

tString TrimName(const tString& name) {
  size_t first = 0;
  size_t last = name.size();
  while (first < last && name[first] <= u' ') ++first;
  while (last > first && name[last - 1] <= u' ') --last;
  return name.substr(first, last - first);
}

bool IsObjectNameFree(const tObjectTable& objects, const tString& name) {
  return !IsNameTaken(objects, TrimName(name));
}

tString MakeUniqueObjectName(const tObjectTable& objects, const tString& base) {
  int32_t first = 1;
  return FirstFreeName(
      base, [&](const tString& name) { return IsNameTaken(objects, name); }, first);
}

void RenameLaterTwins(tObjectTable& objects) {
  // Sets of the names instead of scans of the table, and per base the number
  // to go on from, so that even a file of thousands of twins loads at once.
  std::unordered_set<tString> taken;
  for (const tObjects& object : objects) taken.insert(object.Name);
  if (taken.size() == objects.size()) return;
  const auto isTaken = [&](const tString& name) { return taken.contains(name); };
  std::unordered_set<tString> earlier;
  std::unordered_map<tString, int32_t> next;
  for (tObjects& object : objects) {
    if (earlier.insert(object.Name).second) continue;
    int32_t& first = next.try_emplace(object.Name, 1).first->second;
    object.Name = FirstFreeName(object.Name, isTaken, first);
    taken.insert(object.Name);
    earlier.insert(object.Name);
  }
}

bool RenameObject(tObjectTable& objects, int32_t objectNr, const tString& newName) {
  if (IsObjectNameFree(objects, newName)) {
    objects[objectNr].Name = newName;
    return true;
  }
  ShowMessage(
      tText(VELMORA_TEXT("Objects",
                         "Der Objektname existiert bereits. Bitte wählen Sie einen anderen."))
          .Shown());
  return false;
}

tString GetObjectModel(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].ObjectModel;
}
tString GetObjectCategory(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].Category;
}
tString GetObjectName(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].Name;
}

float GetObjectPositionX(const tObjectTable& objects, int32_t objectNr, int32_t positionNr) {
  const tVector2f* slot = PositionSlot(objects, objectNr, positionNr);
  return slot ? slot->x : -1.0f;
}
float GetObjectPositionY(const tObjectTable& objects, int32_t objectNr, int32_t positionNr) {
  const tVector2f* slot = PositionSlot(objects, objectNr, positionNr);
  return slot ? slot->y : -1.0f;
}
void SetObjectPositionX(tObjectTable& objects, int32_t objectNr, int32_t positionNr, float value) {
  if (tVector2f* slot = PositionSlot(objects, objectNr, positionNr)) slot->x = value;
}
void SetObjectPositionY(tObjectTable& objects, int32_t objectNr, int32_t positionNr, float value) {
  if (tVector2f* slot = PositionSlot(objects, objectNr, positionNr)) slot->y = value;
}

int32_t GetObjectAmplitude(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].Amplitude;
}
void SetObjectAmplitude(tObjectTable& objects, int32_t objectNr, int32_t value) {
  objects[objectNr].Amplitude = value;
}
int32_t GetObjectFrequency(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].Frequency;
}
void SetObjectFrequency(tObjectTable& objects, int32_t objectNr, int32_t value) {
  objects[objectNr].Frequency = value;
}
int32_t GetObjectInitPhase(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].InitPhase;
}
void SetObjectInitPhase(tObjectTable& objects, int32_t objectNr, int32_t value) {
  objects[objectNr].InitPhase = value;
}
int32_t GetObjectWidth(const tObjectTable& objects, int32_t objectNr) {
  return objects[objectNr].Width;
}
void SetObjectWidth(tObjectTable& objects, int32_t objectNr, int32_t value) {
  objects[objectNr].Width = value;
}
// The record keeps any byte a file brings; as a Boolean, non-zero is True.
bool GetObjectEnabled(const tObjectTable& objects, int32_t objectNr) {
  return ShowsEnabled(objects[objectNr]);
}
void SetObjectEnabled(tObjectTable& objects, int32_t objectNr, bool value) {
  objects[objectNr].Enabled = value ? 1 : 0;
}
