#pragma once
// The signal of a point or line exciter, held in its `Custom1Integer`: the
// continuous wave of every stored project (0, the default), one period of
// that wave and then rest (1), or a wave packet, a few periods of it under a
// smooth envelope (2). `Custom2Integer` holds the packet's periods, 0 for the
// default count. Other values, and every other kind, are the continuous wave;
// the fields are carried unchanged whatever they hold. How a pulse runs in
// the tank is PulseSignal.h's. Implemented in ExciterSignal.cpp.

#include <cstdint>

#include "TarvoRecords.h"

enum class tExciterSignal { Continuous = 0, Pulse = 1, Packet = 2 };
inline constexpr int32_t ExciterSignalCount = 3;

// The signal of `object`, from its Custom1Integer; Continuous for other
// kinds than the point and the line exciter and for values outside 0..2.
tExciterSignal SignalOf(const tObjects& object);

// True for a point or line exciter whose signal is a pulse or a packet.
bool IsPulseExciter(const tObjects& object);

// True when an exciter that takes part (TakesPart) is a pulse exciter: the
// command that fires the pulses has something to fire.
bool HasEnabledPulseExciter(const tObjectTable& objects);

// The periods of a wave packet: Custom2Integer when it lies in
// 1..MaxPacketPeriods, else DefaultPacketPeriods.
inline constexpr int32_t DefaultPacketPeriods = 4, MaxPacketPeriods = 20;
int32_t PacketPeriods(const tObjects& exciter);
