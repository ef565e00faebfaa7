/*
 * Scatters clones of a template coin around a point, flies them to the target and has the coin
 * manager credit the amount. ShowReward builds the pile and starts CollectCoin, which waits,
 * launches the coins, credits, destroys them and raises the finished event. The two share
 * CoinList, TargetConvertedPosition and DelayToFinished, so these must be set before the routine
 * starts.
 */
#include "game/rewards/CoinRewardManager.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/timing/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/presentation/CustomVibration.h"
#include "game/rewards/CoinManager.h"

namespace {

// The canvas draws in hierarchy order and clips what leaves its flat depth range, so the coins
// stay on the canvas plane: being children drawn last already puts them in front.
constexpr float kPileDepth = 0.f;
constexpr float kScaleUpTime = 0.1f;
constexpr float kBurstMinTime = 0.15f, kBurstMaxTime = 0.3f;
constexpr float kFlightMinTime = 0.2f, kFlightMaxTime = 0.4f;
constexpr float kDelayCollect = 1.f;
constexpr float kMaxTilt = 60.f;

}  // namespace

// The count is not proportional to the amount: 19 gives 19 coins, 20 gives 10, and 2000 or more
// gives 60. Amounts below 20 come back unchanged, even negative ones, so ShowReward rejects those
// below 1 first.
int CoinRewardManager::CoinCount(int32_t value) {
  if (value < 20) return value;
  if (value < 50) return 10;
  if (value < 100) return 20;
  if (value < 500) return 30;
  if (value < 1000) return 40;
  if (value < 2000) return 50;
  return 60;
}

void CoinRewardManager::ShowReward(int32_t value, nf::Vec3 startPosition, float radius) {
  if (value <= 0 || !BaseCoin) return;
  const int count = CoinCount(value);
  for (int k = 0; k < count; ++k) {
    nf::GameObject& coin = CloneBaseCoin();
    nf::Transform& t = coin.transform();
    t.SetLocalScale(nf::Vec3(0.f));
    t.SetLocalPosition(nf::Vec3(startPosition.x, startPosition.y, kPileDepth));
    t.SetLocalRotation(glm::angleAxis(
        glm::radians(nf::Random::Cosmetic().Range(-kMaxTilt, kMaxTilt)), nf::Vec3(0.f, 0.f, 1.f)));
    coin.SetActive(true);
    nf::Tween::Scale(coin, BaseCoin->transform().localScale(), kScaleUpTime);
    const nf::Vec3 burst(startPosition.x + nf::Random::Cosmetic().Range(-radius, radius),
                         startPosition.y + nf::Random::Cosmetic().Range(-radius, radius),
                         kPileDepth);
    nf::Tween::MoveLocal(coin, burst, nf::Random::Cosmetic().Range(kBurstMinTime, kBurstMaxTime));
    CoinList.emplace_back(&coin);
  }
  // Counted from now, so it includes the wait before collection: 1 + 0.5 + 0.4 + 0.2 = 2.1 s by
  // default.
  DelayToFinished = MoveUpDuration + 0.5f + 0.4f + 0.2f;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  UpdateTargetPosition();
  StartRoutine(CollectCoin(value, kDelayCollect));
}

nf::GameObject& CoinRewardManager::CloneBaseCoin() {
  // A coin is a sprite in a rect: copying those is a whole clone of the template.
  nf::GameObject& coin = scene().CreateObject(BaseCoin->name, &transform());
  // Stays inactive until ShowReward has set its place, tilt and zero scale.
  coin.SetActive(false);
  coin.layer = gameObject().layer;
  nf::RectTransform& from = nf::RectTransform::Of(*BaseCoin);
  nf::RectTransform& to = nf::RectTransform::Of(coin);
  to.SetAnchors(from.anchorMin(), from.anchorMax());
  to.SetPivot(from.pivot());
  to.SetSizeDelta(from.sizeDelta());
  if (const nf::Sprite* look = BaseCoin->GetComponent<nf::Sprite>()) {
    nf::Sprite& sprite = coin.AddComponent<nf::Sprite>();
    sprite.spriteName = look->spriteName;
    sprite.color = look->color;
    sprite.raycastTarget = false;
  }
  return coin;
}

// Coins move in local space, so the target's world position is converted, once per pile: a target
// that moves later is not followed. Without a target the last value stands.
void CoinRewardManager::UpdateTargetPosition() {
  if (Target)
    TargetConvertedPosition = transform().InverseTransformPoint(Target->transform().position());
}

nf::Routine CoinRewardManager::CollectCoin(int32_t value, float delayCollect) {
  co_await nf::Wait(delayCollect);
  float firstDelay = 0.f;
  const size_t n = CoinList.size();
  for (size_t k = 0; k < n; ++k) {
    const float flight = nf::Random::Cosmetic().Range(kFlightMinTime, kFlightMaxTime);
    // Coin 0 leaves without delay, so its flight time is when the credit is due. It is taken
    // before the null check, so losing that coin does not change the timing.
    if (k == 0) firstDelay = flight;
    nf::GameObject* coin = CoinList[k].Get();
    if (!coin) continue;
    // Departures are evenly spaced: with 10 coins over 1 s, coin 3 leaves after 0.3 s.
    const float departure = MoveUpDuration * static_cast<float>(k) / static_cast<float>(n);
    nf::Tween::MoveLocal(*coin, TargetConvertedPosition, flight)->SetDelay(departure);
    nf::Tween::Scale(*coin, nf::Vec3(0.f), flight)->SetDelay(departure);
  }
  co_await nf::Wait(firstDelay);
  if (coinManager) coinManager->UpdateCoin(value);
  // With a first flight of 0.3 s, 2.1 - 1 - 0.3 leaves 0.8 s.
  co_await nf::Wait(DelayToFinished - delayCollect - firstDelay);
  ResetCoinList();
  OnCoinRewardFinished.Raise();
}

void CoinRewardManager::ResetCoinList() {
  for (const auto& coin : CoinList)
    if (coin) scene().Destroy(*coin);
  CoinList.clear();
}
