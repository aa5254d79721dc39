/*
 * Opening a project resets the running mode to the stored one, then runs the same check for a
 * moving exciter as a later change does.
 */
#include "PhysicsModeChoice.h"

#include "ObjectKinds.h"

bool HasMovingExciter(const tObjectTable& objects) {
  for (const tObjects& object : objects)
    if (object.Enabled && MachNumber(object)) return true;
  return false;
}

void tPhysicsModeChoice::ProjectOpened(const tObjectTable& objects) {
  chosenForProject_ = false;
  // The reset must come first: ObjectsChanged can only switch to Faithful, never back.
  running_ = stored_;
  ObjectsChanged(objects);
}

void tPhysicsModeChoice::ObjectsChanged(const tObjectTable& objects) {
  if (chosenForProject_ || stored_ != tPhysicsMode::Classic) return;
  if (HasMovingExciter(objects)) running_ = tPhysicsMode::Faithful;
}

void tPhysicsModeChoice::Chosen(tPhysicsMode mode) {
  stored_ = running_ = mode;
  chosenForProject_ = true;
}
