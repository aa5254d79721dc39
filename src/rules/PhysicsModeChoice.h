#pragma once
// Which propagation mode the tank runs a project in. The mode is a setting
// of the program ("Ausbreitung"), kept in the settings store; one kind of
// project overrides it for as long as it is open: a project with an enabled
// moving point exciter runs in the faithful mode while the stored mode is the
// classic one. The classic step's wave fronts travel at about half its phase
// speed, so an exciter moving at Mach 0.5 would outrun its own fronts and
// draw a Mach cone where the textbook has none. The override is never
// stored; the next new or loaded project without a moving exciter runs in
// the stored mode again, and a mode the user chooses in the control is
// stored and run as chosen, for this project too.
// Implemented in PhysicsModeChoice.cpp.

#include "TarvoRecords.h"

// True when an enabled point exciter of `objects` moves (MachNumber).
bool HasMovingExciter(const tObjectTable& objects);

class tPhysicsModeChoice {
 public:
  explicit tPhysicsModeChoice(tPhysicsMode stored) : stored_(stored), running_(stored) {}

  // A new or loaded project: the stored mode, or the override it needs.
  void ProjectOpened(const tObjectTable& objects);
  // The project changed: a moving exciter that appears starts the override;
  // one that goes keeps it until the next project, so the water does not
  // switch its law under the teacher's hands.
  void ObjectsChanged(const tObjectTable& objects);
  // The user chose `mode` in the control: it is stored and runs.
  void Chosen(tPhysicsMode mode);

  tPhysicsMode Stored() const { return stored_; }
  tPhysicsMode Running() const { return running_; }
  // The running mode is not the stored one.
  bool Overridden() const { return running_ != stored_; }

 private:
  tPhysicsMode stored_;
  tPhysicsMode running_;
  bool chosenForProject_ = false;  // the user chose while this project is open
};
