#include "game/rewards/CoinManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/Saturating.h"
#include "game/core/UserData.h"
#include "game/presentation/CustomVibration.h"

namespace {
constexpr float kCountUpDuration = 1.f;
}  // namespace

void CoinManager::OnEnable() {
  UserData::OnUpdateCoin.Subscribe(this, &CoinManager::ChangeCoin);
  ChangeCoin(UserData::Coins);
}

void CoinManager::OnDisable() {
  UserData::OnUpdateCoin.Unsubscribe(this, &CoinManager::ChangeCoin);
}

void CoinManager::ChangeCoin(int32_t /*value*/) { Show(UserData::Coins); }

void CoinManager::ShowCoin(bool show) {
  if (CoinText) CoinText->SetEnabled(show);
  if (CoinIcon) CoinIcon->SetEnabled(show);
}

void CoinManager::UpdateCoin(int32_t value) {
  const int32_t start = UserData::Coins;
  const int32_t total = SaturatingAdd(start, value);
  StartRoutine(IncreaseAnimation(start, total, kCountUpDuration));
  CoinLedger::Add(value, CoinSource::Reward);
}

nf::Routine CoinManager::IncreaseAnimation(int32_t start, int32_t total, float duration) {
  const float rate = 1.f / duration;
  float i = 0.f;
  while (true) {
    i += rate * nf::Time::deltaTime();
    // The cap is an upper bound on purpose: a decrease shows its total from the first frame.
    // Progress past the end is not shown, or a decrease would overshoot below its total on the
    // last frame and stay there.
    const double progress = std::min(i, 1.f);
    const double shown = std::min(start + progress * (static_cast<double>(total) - start),
                                  static_cast<double>(total));
    Show(static_cast<int32_t>(std::nearbyint(shown)));  // the default mode rounds halves to even
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
    if (i >= 1.f) co_return;
    co_await nf::NextFrame();
  }
}

void CoinManager::Show(int32_t balance) {
  if (CoinText) CoinText->text = Define::ConvertCoinView(balance, 2);
}
