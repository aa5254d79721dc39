#pragma once
// How a pulse or a wave packet (ExciterSignal.h) runs in the tank. It fires
// at the first step after it was armed (tObjects::PulseStep 0): its phase
// starts again at InitPhase, and it drives the water with the steps of the
// continuous wave, k = 1, 2, ... (sin(InitPhase + k Frequency) x Amplitude),
// each times the envelope of step k, as long as its phase has run at most
// its length; then it rests: it drives nothing, its cells' water moves
// freely (a moving point exciter moves on), until it is armed again.
// A single pulse is one period long, with the envelope 1: exactly the first
// period of the continuous wave. A wave packet is PacketPeriods periods long
// under a raised cosine (Hann) envelope, sin^2(pi k f / (360 n)) for n
// periods of f degrees per step, which rises from 0 and falls back to 0
// without a jump. Readouts, probes and theory take the exciter's Frequency,
// the carrier's. Implemented in PulseSignal.cpp.

#include <cstdint>
#include <optional>

#include "TarvoRecords.h"

// tObjects::PulseStep of a pulse that is over.
inline constexpr int32_t PulseOver = -1;

// The steps the pulse or packet of `exciter` drives: the k >= 1 with
// k Frequency <= 360 x its periods (one for a single pulse); 0 for a
// Frequency below 1 (no period) and for other exciters.
int32_t PulseSteps(const tObjects& exciter);

// The envelope of step k (1-based) of the pulse or packet: 1 for a single
// pulse, the Hann window for a packet; 0 outside 1..PulseSteps.
double PulseEnvelope(const tObjects& exciter, int32_t step);

// One step of a pulse exciter's run (IsPulseExciter): the envelope its wave
// is driven with in this step, nothing while it rests. Advances PulseStep,
// and at the firing step puts CurrentAngle back to InitPhase.
std::optional<double> NextPulseEnvelope(tObjects& exciter);

// Arms the pulse of every pulse exciter that takes part: each fires at the
// next step, also when the water is paused now; one that is still running
// starts over. Others are left alone.
void FirePulses(tObjectTable& objects);
