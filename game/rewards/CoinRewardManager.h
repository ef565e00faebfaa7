#pragma once
// A burst of coins on the display that flies into the coin counter and credits its amount:
// the pickup of a reward screen. Coins are this component's children; every position here is
// in its local space.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"

class CoinManager;

class CoinRewardManager : public nf::Behaviour {
 public:
  // Raised when a pile has been collected.
  nf::Event<> OnCoinRewardFinished;
  // The hidden coin every pile is made of.
  nf::Handle<nf::GameObject> BaseCoin;
  // Where coins fly to; it may live under another display root.
  nf::Handle<nf::GameObject> Target;
  nf::Handle<CoinManager> coinManager;
  std::vector<nf::Handle<nf::GameObject>> CoinList;
  // The spread of the coins' departures towards the target, in seconds.
  float MoveUpDuration = 1.f;
  nf::Vec3 TargetConvertedPosition{0.f};
  // From the start of a pile to its end, in seconds.
  float DelayToFinished = 0.f;

  // Nothing happens for an amount of 0 or less.
  void ShowReward(int32_t value, nf::Vec3 startPosition, float radius);
  // How many coins a pile for `value` shows.
  static int CoinCount(int32_t value);

 private:
  nf::GameObject& CloneBaseCoin();
  void UpdateTargetPosition();
  nf::Routine CollectCoin(int32_t value, float delayCollect);
  void ResetCoinList();
};
