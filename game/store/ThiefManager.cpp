#include "game/store/ThiefManager.h"

#include "engine/core/Random.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "game/store/TheThief.h"

int ThiefManager::DrawWait() { return nf::Random::Range(kMinWait, kMaxWait + 1); }

bool ThiefManager::IsTarget(const TheStore& stall) {
  return stall.isUnlocked && stall.countCoin >= kTargetCoins;
}

void ThiefManager::Start() { DelayCheckStoreTarget(); }

void ThiefManager::DelayCheckStoreTarget() {
  // One look pending at a time: a second request replaces the first.
  StopAllRoutines();
  StartRoutine(CheckAfter(DrawWait()));
}

void ThiefManager::StopWaitingOther() { StopAllRoutines(); }

nf::Routine ThiefManager::CheckAfter(int seconds) {
  co_await nf::Wait(static_cast<float>(seconds));
  CheckStoreTarget();
}

void ThiefManager::CheckStoreTarget() {
  // The store manager starts every spawner again when its pause ends.
  if (StoreManager* manager = StoreManager::Instance(); manager && manager->isCallDelay) return;
  TheThief* thief = theThief.Get();
  if (!thief) return;
  if (thief->IsOut()) {
    DelayCheckStoreTarget();
    return;
  }
  const bool forward = nf::Random::Range(0, 100) > 50;
  const size_t n = StoreList.size();
  for (size_t k = 0; k < n; ++k) {
    TheStore* stall = StoreList[forward ? k : n - 1 - k].Get();
    if (!stall || !IsTarget(*stall)) continue;
    // The thief asks for the next look when he leaves.
    thief->SetTarget(*stall, stall->countCoin);
    return;
  }
  DelayCheckStoreTarget();
}
