/*
 * Reads an exciter's signal and packet length from an object's generic integer fields, with a
 * fallback for values out of range.
 */
#include "ExciterSignal.h"

#include <algorithm>

#include "ObjectKinds.h"

tExciterSignal SignalOf(const tObjects& object) {
  // Custom1Integer counts as a signal only for periodic exciter kinds.
  if (!IsPeriodicExciterKind(KindOf(object))) return tExciterSignal::Continuous;
  switch (object.Custom1Integer) {
    case static_cast<int32_t>(tExciterSignal::Pulse):
      return tExciterSignal::Pulse;
    case static_cast<int32_t>(tExciterSignal::Packet):
      return tExciterSignal::Packet;
    default:
      return tExciterSignal::Continuous;
  }
}

bool IsPulseExciter(const tObjects& object) {
  // True for Packet as well as Pulse.
  return SignalOf(object) != tExciterSignal::Continuous;
}

bool HasEnabledPulseExciter(const tObjectTable& objects) {
  return std::any_of(objects.begin(), objects.end(), [](const tObjects& object) {
    return TakesPart(object) && IsPulseExciter(object);
  });
}

int32_t PacketPeriods(const tObjects& exciter) {
  const int32_t periods = exciter.Custom2Integer;
  // Replaced, not clamped: 0 and MaxPacketPeriods + 1 both give DefaultPacketPeriods.
  return periods >= 1 && periods <= MaxPacketPeriods ? periods : DefaultPacketPeriods;
}
