#pragma once
// Decides when a thief comes and whom he robs: every few seconds it looks along its stalls,
// from either end at random, for a bought one whose counter holds enough coins, and sends its
// thief there. While the thief is out it waits for him to come back; after a catch the store
// manager pauses it.
#include <vector>

#include "engine/core/Handle.h"
#include "game/store/ThiefSpawner.h"

class TheStore;
class TheThief;

class ThiefManager : public ThiefSpawner {
 public:
  // A counter needs this many coins lying on it to tempt a thief.
  static constexpr int kTargetCoins = 30;
  // Whole seconds between two looks, drawn from this range.
  static constexpr int kMinWait = 3, kMaxWait = 7;

  // The stalls it watches, in order.
  std::vector<nf::Handle<TheStore>> StoreList;
  nf::Handle<TheThief> theThief;

  void CheckStoreTarget();
  void DelayCheckStoreTarget() override;
  void StopWaitingOther() override;

  // Whether a stall tempts a thief now.
  static bool IsTarget(const TheStore& stall);

 protected:
  void Start() override;

 private:
  nf::Routine CheckAfter(int seconds);
  static int DrawWait();
};
