/*
 * Runs a thief from the street to a stall's counter and away with its coins, unless the farmer
 * catches him on the way. SetTarget wakes him and starts the Theft routine; GetBackByPlayer
 * cancels that routine and replaces it with Escape, and both end in Hide, which leaves him
 * inactive until the next target. The coins stay on the stall's books while he carries the loot:
 * GetCoin clears the counter when he gets away, or at the catch if he already has the bag.
 * Meanwhile a marker clamped to the canvas points towards him.
 */
#include "game/store/TheThief.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/timing/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Animator.h"
#include "game/core/AreaContext.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "game/store/ThiefManager.h"

namespace {

bool InStore() {
  AreaContext* ctx = AreaContext::Instance();
  return ctx && ctx->sceneType == SceneType::Store;
}

void Trigger(nf::Handle<Animator>& animator, const char* name) {
  if (Animator* a = animator.Get()) a->SetTrigger(name);
}

}  // namespace

bool TheThief::IsOut() const { return gameObject().activeSelf(); }

void TheThief::OnEnable() {
  if (AreaContext* ctx = AreaContext::Instance())
    ctx->OnSwitchScene.Subscribe(this, &TheThief::SwitchScene);
}

// Clearing the flag as well as the icon keeps a later scene switch from bringing back the marker
// of a finished run.
void TheThief::OnDisable() {
  if (AreaContext* ctx = AreaContext::InstanceIfAny())
    ctx->OnSwitchScene.Unsubscribe(this, &TheThief::SwitchScene);
  ShowMarker(false);
  IsShowingWarningIcon = false;
}

void TheThief::Hide() {
  ShowLoot(false, 0);
  gameObject().SetActive(false);
}

// Begins a fresh run. He is activated first because the last run ended in Hide, and routines left
// from an earlier run are stopped so that two of them never move him at once. The warning flag is
// set even outside the store scene, so that SwitchScene can show the marker when the player comes
// in.
void TheThief::SetTarget(TheStore& stall, int coinCount) {
  gameObject().SetActive(true);
  StopAllRoutines();
  theStore = &stall;
  hitPlayerOne = false;
  IsShowingWarningIcon = true;
  if (InStore()) {
    ShowMarker(true);
    if (StoreManager* manager = StoreManager::Instance()) manager->ShowCaution();
  }
  wasFailedThisTime = false;
  ShowLoot(false, 0);
  StartRoutine(Theft(coinCount));
}

nf::Routine TheThief::Theft(int coinCount) {
  // He comes in along the stall's row, or a little off it.
  nf::Vec3 start = initPosition;
  // Copied once, so the way to the counter and the exit stay known even if the stall's handle goes
  // empty during the run.
  const nf::Vec3 stallAt = theStore ? theStore->transform().position() : initPosition;
  // A draw above 60 starts him level with the stall; otherwise he is shifted by an odd distance,
  // so a draw of 0 gives -5 and a draw of 3 gives +1.
  if (nf::Random::Range(0, 100) > 60)
    start.z = stallAt.z;
  else
    start.z += static_cast<float>(2 * nf::Random::Range(0, 6) - 5);
  transform().SetPosition(start);
  Trigger(animator, "run");
  co_await RunRound(stallAt + kAtCounter, kRunPace);
  // The counter may have been emptied meanwhile.
  if (TheStore* stall = theStore.Get(); stall && ThiefManager::IsTarget(*stall)) {
    Trigger(animator, "run_stole");
    stall->WasStolen();
    ShowLoot(true, coinCount - ThiefManager::kTargetCoins);
  } else {
    // Remembered until the exit, where it keeps an empty-handed thief from clearing the counter.
    wasFailedThisTime = true;
    Trigger(animator, "run");
  }
  co_await RunRound(nf::Vec3(kExitX, kRunY, stallAt.z), kRunPace);
  // Away: the counter's value is lost with him.
  if (ThiefManager* spawner = thiefManager.Get()) spawner->DelayCheckStoreTarget();
  // The handle is resolved again because the stall may have gone while he ran.
  if (TheStore* stall = theStore.Get(); stall && !wasFailedThisTime)
    stall->GetCoin(transform().position() + nf::Vec3(0, 1, 0));
  Hide();
}

// Plans a route from where he stands now and walks it point by point, each leg starting only when
// the one before has ended.
nf::Routine TheThief::RunRound(nf::Vec3 to, float pace) {
  street_ = StreetRoute::Of(scene(), transform().position());
  for (const nf::Vec3 point : street_.route.Plan(transform().position(), to))
    co_await RunTo(point, pace);
}

// Pace is time per distance, so a larger value is slower: 10 units at pace 4 take 10 * 4 / 20 = 2
// seconds. A zero-length leg skips the loop, and with it the division by the duration, and ends at
// once.
nf::Routine TheThief::RunTo(nf::Vec3 to, float pace) {
  const nf::Vec3 from = transform().position();
  const nf::Vec3 way = to - from;
  const float duration = glm::length(way) * pace / 20.f;
  // A leg with no ground distance has no heading, so he keeps the one he had.
  if (Animator* a = animator.Get(); a && glm::length(nf::Vec3(way.x, 0, way.z)) > 1e-4f)
    a->transform().SetRotation(glm::angleAxis(std::atan2(way.x, way.z), nf::Vec3(0, 1, 0)));
  for (float t = 0.f; t < duration;) {
    co_await nf::NextFrame();
    t += nf::Time::deltaTime();
    transform().SetPosition(from + way * std::min(1.f, t / duration));
  }
  // Lands exactly on the point, so rounding does not build up over the legs.
  transform().SetPosition(to);
}

void TheThief::GetBackByPlayer() {
  // One catch per run.
  if (hitPlayerOne || !IsOut()) return;
  hitPlayerOne = true;
  ShowMarker(false);
  IsShowingWarningIcon = false;
  wasFailedThisTime = true;
  // Theft must stop here, or it would go on moving him alongside Escape and clear the counter
  // again at its exit.
  StopAllRoutines();
  // The bag bursts; the counter's value lies on the ground now.
  if (cash && cash->activeSelf()) {
    CustomVibration::Do(EVibrationType::Success);
    ShowLoot(false, 0);
    Trigger(animator, "run");
    if (TheStore* stall = theStore.Get()) {
      // The count and coin price are read before GetCoin empties the counter. With 40 coins
      // counted, 25 drop; with 15 or fewer, none do.
      DropMoney(stall->countCoin - 15, stall->GetCurrentCoinPrice());
      stall->GetCoin(transform().position() + nf::Vec3(0, 1, 0));
    }
    PlaySE(AudioName::SWING);
    PlaySE(AudioName::ITEMEQUIP6904);
  } else {
    PlaySE(AudioName::SWING);
    CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  }
  StartRoutine(Escape());
}

// Runs him to the exit level with his stall, or straight along his own row if the stall is gone.
// He stays active until Hide, so hitPlayerOne is what makes further touches count for nothing.
nf::Routine TheThief::Escape() {
  const float z = theStore ? theStore->transform().position().z : transform().position().z;
  if (StoreManager* manager = StoreManager::Instance()) manager->DelayCheckStoreTarget();
  co_await RunRound(nf::Vec3(kExitX, kRunY, z), kCaughtPace);
  Hide();
}

// Throws up to `amount` coins around him; zero or a negative amount drops none, and a failed
// instantiation ends the whole drop.
void TheThief::DropMoney(int amount, int price) {
  if (cash3DBase.empty()) return;
  nf::Transform* parent = transform().parent();
  const nf::Vec3 at = transform().position();
  // Where each coin lands is only looks: its worth is the same.
  nf::RandomStream& scatter = nf::Random::Cosmetic();
  for (int i = 0; i < amount; ++i) {
    nf::GameObject* coin = scene().Instantiate(cash3DBase, parent);
    if (!coin) return;
    const float a = static_cast<float>(scatter.Range(0, 3));
    const float b = static_cast<float>(scatter.Range(0, 3));
    const float c = static_cast<float>(scatter.Range(0, 3));
    // A little apart within their cell: two bodies born in one place burst apart.
    const nf::Vec3 jitter(scatter.Range(-0.2f, 0.2f), 0.f, scatter.Range(-0.2f, 0.2f));
    // Cells are half a unit apart: draws of 0, 1 and 2 give x offsets of -0.5, 0 and 0.5, while
    // the height only goes up from his position.
    coin->transform().SetPosition(at + nf::Vec3(0.5f * a - 0.5f, 0.5f * b, 0.5f * c - 0.5f) +
                                  jitter);
    coin->SetActive(true);
    const float x = force[static_cast<size_t>(scatter.Range(0, 3))];
    const float y = 20.f * static_cast<float>(scatter.Range(2, 6)) + 20.f;
    const float z = force[static_cast<size_t>(scatter.Range(0, 4))];
    if (auto* body = coin->GetComponent<nf::Rigidbody>()) body->AddForce(nf::Vec3(x, y, z));
    // The walker reads a dropped coin's value from its name.
    coin->name = std::to_string(price);
  }
}

// The main bag follows `shown` alone. With 2 extra bags the first two list entries appear too;
// zero or fewer shows just the main one, and hiding clears them all.
void TheThief::ShowLoot(bool shown, int extraBags) {
  SetActive(cash, shown);
  for (size_t i = 0; i < cashList.size(); ++i)
    SetActive(cashList[i], shown && static_cast<int>(i) < extraBags);
}

// --- The marker ---------------------------------------------------------------------------

void TheThief::SwitchScene(SceneType scene) {
  const bool store = scene == SceneType::Store;
  ShowMarker(store && IsShowingWarningIcon);
  if (store && IsShowingWarningIcon)
    if (StoreManager* manager = StoreManager::Instance()) manager->ShowCaution();
}

void TheThief::ShowMarker(bool shown) {
  SetActive(Icon, shown);
  if (shown) PlaceMarker();
}

void TheThief::LateUpdate() {
  // Placed anew each frame, since the thief moves under a marker that lives in canvas space.
  if (IsShowingWarningIcon && Icon && Icon->activeSelf()) PlaceMarker();
}

void TheThief::PlaceMarker() {
  nf::GameObject* icon = Icon.Get();
  nf::Camera* camera = orthorCamera ? orthorCamera.Get() : nf::Camera::main();
  if (!icon || !camera) return;
  nf::Transform* canvas = icon->transform().parent();
  const nf::Vec2 size =
      canvas ? nf::RectTransform::Of(canvas->gameObject()).size() : nf::Vec2(540.f, 960.f);
  // Projected onto a screen the canvas's size; its y grows downwards, the canvas's upwards.
  const nf::Vec3 screen = camera->WorldToScreenPoint(transform().position(), size);
  // Fractions of the canvas with y turned upwards: a screen y of 240 on a height of 960 becomes
  // 0.75, which is 720 from the bottom.
  const nf::Vec2 view(screen.x / size.x, 1.f - screen.y / size.y);
  const nf::Vec2 thief = view * size;
  // The raise is added after the clamp, so the final height can lie outside the clamped range by
  // that much.
  const nf::Vec2 marker(std::clamp(view.x, kMarkerMinX, kMarkerMaxX) * size.x,
                        std::clamp(view.y, kMarkerMinY, kMarkerMaxY) * size.y + kMarkerRaise);
  auto& rect = nf::RectTransform::Of(*icon);
  // Both anchors at the bottom-left corner make the anchored position count from the same origin
  // as `marker`.
  rect.SetAnchors(nf::Vec2(0.f), nf::Vec2(0.f));
  rect.SetAnchoredPosition(marker);
  if (nf::GameObject* arrow = Arrow.Get()) {
    // For a thief straight below, atan2 gives -90 and the sum is 0, leaving the arrow as drawn;
    // for one to the right it is 90.
    const nf::Vec2 d = thief - marker;
    // The pointer is drawn pointing down: a quarter turn more faces it the way of the thief.
    arrow->transform().SetLocalRotation(
        nf::EulerDegrees(0, 0, glm::degrees(std::atan2(d.y, d.x)) + 90.f));
  }
}
