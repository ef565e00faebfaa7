#pragma once
// What the store manager asks of a thief spawner when a catch pauses the thieves and when the
// pause ends. The spawner itself decides when a thief comes and whom he robs.
#include "engine/timing/Behaviour.h"

class ThiefSpawner : public nf::Behaviour {
 public:
  // Drops the check that is waiting to run.
  virtual void StopWaitingOther() = 0;
  // Checks for a target again a few seconds from now.
  virtual void DelayCheckStoreTarget() = 0;
};
