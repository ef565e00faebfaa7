/*
 * Drives the player's walker in the store scene: a drag moves him, stalls in reach gain his focus,
 * and things he runs into are collected. Update passes through gates for other popups, the scene,
 * the tutorial, the touch position and the stall popup before any walking or collecting happens.
 * theStoreFocus links the steps: StallFocus sets it, Popups reads it on the next frame to open or
 * release the stall's popup, and the upgrade calls act on it.
 */
#include "game/store/PlayerStore.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/characters/Animator.h"
#include "game/characters/WalkerGuidance.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Tag.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"
#include "game/store/CatchableThief.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "game/store/TouchableGiftBox.h"

namespace {

// Counts frames, not seconds, so the pace of what it times follows the frame rate.
bool Every(long frames) { return nf::Time::frameCount() % frames == 0; }

}  // namespace

void PlayerStore::Start() {
  UserData::OnUpdatePlayerSpeedLv.Subscribe(this, &PlayerStore::UpdatePlayerSpeedLevel);
  UpdatePlayerSpeedLevel(UserData::PlayerSpeedLv);
  SetAnim("idle");
  // Up to the first stall purchase the way to the farm is closed; TutorialArrows opens it later.
  if (UserData::TutorialIndex <= TutorialStep::BuyStall) SetActive(farmButton, false);
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &PlayerStore::SwitchScene);
    // Remembers that the subscription took place, so OnDestroy removes nothing that was not added.
    listening_ = true;
  }
}

void PlayerStore::OnDestroy() {
  UserData::OnUpdatePlayerSpeedLv.Unsubscribe(this, &PlayerStore::UpdatePlayerSpeedLevel);
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &PlayerStore::SwitchScene);
}

void PlayerStore::UpdatePlayerSpeedLevel(int level) {
  // Level 1 gives kBaseSpeed exactly; each further level adds kSpeedPerLevel.
  playerSpeed = SPEED_PER_LEVEL = kBaseSpeed + kSpeedPerLevel * static_cast<float>(level - 1);
}

void PlayerStore::SwitchScene(SceneType scene) {
  // The area buttons have just been shown again: the way back to the farm stays closed until the
  // first stall is bought.
  if (scene == SceneType::Store && UserData::TutorialIndex <= TutorialStep::BuyStall)
    SetActive(farmButton, false);
  // A drag begun before the switch must not carry him on in the new scene.
  direction = nf::Vec3(0.f);
  lastTouch = nf::Vec3(0.f);
  increaseSpeed = 0.f;
  // SetAnim ignores a repeated name, so clearing it lets the next call trigger even the same
  // animation.
  lastAnim.clear();
  isBarTutorial = UserData::IsBarTutorial;
}

void PlayerStore::SetAnim(const std::string& anim) {
  if (anim == lastAnim) return;
  lastAnim = anim;
  if (Animator* a = animator.Get()) a->SetTrigger(anim);
}

void PlayerStore::UpgradeThisStore() {
  if (TheStore* stall = theStoreFocus.Get()) stall->UpdateStoreLevel();
}

void PlayerStore::SpeedUpThisStore() {
  if (TheStore* stall = theStoreFocus.Get()) stall->UpdateSpeedLevel();
}

void PlayerStore::Update() {
  // Stays true from the first touch on. It stands before the early returns so that a touch made
  // during a popup or in another scene counts too.
  touched_ = touched_ || nf::Touch::Down();
  AreaContext* ctx = AreaContext::Instance();
  if (IsOtherPopUp || !ctx || ctx->sceneType != SceneType::Store) return;

  if (!TutorialArrows()) return;
  if (TouchAboveTop() || ctx->isShowingLevelUpPopUp) return;
  if (!Popups()) return;
  // 4 to 6.
  const bool holding = Steer();
  StallFocus(holding);
  PickUps();
  delayShowCashDrop -= nf::Time::deltaTime();
}

// Shows the pointers for the current tutorial step and returns false when the rest of the frame
// must be skipped, which happens only while isBarTutorial is 1.
bool PlayerStore::TutorialArrows() {
  switch (UserData::TutorialIndex) {
    case TutorialStep::BuyStall:
      SetActive(Arrow3D, true);
      PointArrow(0);
      return true;
    case TutorialStep::UpgradeStall:
      SetActive(handUpgradeUI, true);
      if (Arrow3D)
        Arrow3D->transform().SetLocalPosition(nf::WithY(Arrow3D->transform().localPosition(), 6.f));
      PointArrow(0);
      return true;
    case TutorialStep::StandAtNewStall:
      PointArrow(1);
      SetActive(Arrow3D, false);
      return true;
    case TutorialStep::CollectTakings:
      PointArrow(2);
      SetActive(Arrow3DAtCash, true);
      SetActive(Arrow3D, false);
      return true;
    default:
      if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestCookingButton.Raise();
      SetActive(Arrow3DAtCash, false);
      SetActive(ArrowTut, false);
      SetActive(Arrow3D, false);
      // He waits for the bar tutorial, which the area manager offers meanwhile.
      if (isBarTutorial == 1) {
        SetAnim("idle");
        return false;
      }
      SetActive(farmButton, true);
      return true;
  }
}

// A target beyond the list passes null instead of reading past its end.
void PlayerStore::PointArrow(size_t target) {
  PointTutorialArrow(ArrowTut.Get(),
                     target < TargetTutorial.size() ? TargetTutorial[target].Get() : nullptr);
}

bool PlayerStore::TouchAboveTop() const { return TouchInTopBand(touched_, touchTopY); }

// Returns false while the stall popup is up, which stops walking and pickups. After closing,
// status 2 holds until he has left the stall, or the popup would reopen at once under his feet.
bool PlayerStore::Popups() {
  StoreManager* manager = StoreManager::Instance();
  if (!manager) return true;
  switch (manager->isShowingUIStatus) {
    case 2:
      if (!theStoreFocus) manager->isShowingUIStatus = 0;
      return true;
    case 1:
      return false;
    case 0:
      // Opens once the stall's countdown has dropped below zero; the stall must also be active and
      // unlocked.
      if (TheStore* stall = theStoreFocus.Get();
          stall && stall->IsActive && stall->isUnlocked && stall->countDownShowPopup < 0) {
        stall->HideCirlceFill();
        stall->wasShowPopup = true;
        manager->ShowStoreInfo(stall->storeLevel, stall->speedLevel, stall->MyLevel);
      }
      return true;
    default:
      return true;
  }
}

bool PlayerStore::Steer() {
  bool holding = false;
  if (nf::Touch::Down()) {
    lastTouch = GroundUnderTouch(scene(), ViewCamera(), lastTouch);
    if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestDragTUT.Raise(false);
  }
  // A still finger keeps him walking the way he went.
  if (nf::Touch::Held()) {
    const nf::Vec3 p = GroundUnderTouch(scene(), ViewCamera(), nf::Vec3(0.f));
    // Without a usable swipe the old direction stays in force.
    if (const auto heading = SwipeHeading(lastTouch, p); heading && *heading != nf::Vec3(0.f))
      direction = *heading;
    if (direction != nf::Vec3(0.f)) {
      const float dt = nf::Time::deltaTime();
      // Moves the rig when there is one, otherwise his own transform, inside the store's bounds.
      WalkAlong(rig ? rig->transform() : transform(), direction, increaseSpeed, playerSpeed, kAccel,
                {kMinX, kMaxX, kMinZ, kMaxZ}, dt);
      SetAnim("run");
      // Steps alternate: left at frame 40, right at 60, left at 80. Multiples of 40 are tested
      // first because they are multiples of 20 as well.
      if (Every(40))
        PlaySE(AudioName::SE_FOOT_L);
      else if (Every(20))
        PlaySE(AudioName::SE_FOOT_R);
      if (Animator* model = animator.Get()) FaceWalk(model->transform(), direction, kTurn, dt);
    }
    // The next frame measures its swipe from here, so the heading follows the finger's latest
    // movement.
    lastTouch = p;
    holding = true;
  }
  // He stops at once, but keeps most of his speed for the next drag.
  if (nf::Touch::Up()) {
    increaseSpeed = EaseSpeed(increaseSpeed, 0.f, kAccel, nf::Time::deltaTime());
    SetAnim("idle");
    // A new touch moves him only once it has given a heading.
    direction = nf::Vec3(0.f);
  }
  return holding;
}

// A focused stall is kept until no store zone is in reach, even if he already touches the next
// one. The new stall is then picked up on a later frame.
void PlayerStore::StallFocus(bool holding) {
  const auto zones = scene().Service<nf::PhysicsWorld>().OverlapSphere(transform().position(),
                                                                       kReach, Tag::StoreTag);
  if (TheStore* focus = theStoreFocus.Get()) {
    if (zones.empty()) {
      focus->FarAway();
      theStoreFocus = nullptr;
    } else {
      focus->SetIsNearlyPlayer(true, holding);
    }
    return;
  }
  for (nf::Collider* zone : zones) {
    TheStore* stall = zone->gameObject().GetComponentInParent<TheStore>();
    if (!stall || !stall->IsActive) continue;
    stall->SetIsNearlyPlayer(true, holding);
    theStoreFocus = stall;
  }
}

void PlayerStore::PickUps() {
  const nf::Vec3 at = transform().position();
  // One sweep without a tag filter serves the four kinds of pickup, told apart by tag below.
  for (nf::Collider* zone : scene().Service<nf::PhysicsWorld>().OverlapSphere(at, kReach)) {
    nf::GameObject& obj = zone->gameObject();
    if (obj.CompareTag(Tag::GEM)) {
      if (TheStore* stall = obj.GetComponentInParent<TheStore>(); stall && !stall->wasStolen)
        stall->GetCoin(at + nf::Vec3(0, 1, 0));
    } else if (obj.CompareTag(Tag::ThiefTag)) {
      // Touching a thief restarts the delay, so the coins he drops can be seen before they are
      // collected. Update counts it down, and pickup starts below zero.
      delayShowCashDrop = kCashDropDelay;
      if (auto* thief = obj.GetComponentInParent<CatchableThief>()) thief->GetBackByPlayer();
    } else if (obj.CompareTag(Tag::GiftBox)) {
      if (auto* box = obj.GetComponentInParent<TouchableGiftBox>()) box->ShowPopup();
    } else if (obj.CompareTag(Tag::DropGem)) {
      if (delayShowCashDrop < 0.f) PickUpDropGem(obj);
    }
  }
}

void PlayerStore::PickUpDropGem(nf::GameObject& coin) {
  // Plays for about half of the coins.
  if (nf::Random::Cosmetic().Range(0, 100) > 50) PlaySE(AudioName::SE_MAOUDAMASHII_SE_SOUND12);
  // The thief names each coin after its value.
  int value = 0;
  const std::string& name = coin.name;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  // The whole name must be a number: "25" gives 25, while "25a" stops early and counts as 0. The
  // coin is removed in either case.
  if (error != std::errc() || end != name.data() + name.size()) {
    nf::Log::Write("PlayerStore: a dropped coin named \"" + name + "\" is worth nothing");
    value = 0;
  }
  CoinLedger::Add(value, CoinSource::Collection);
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  scene().Destroy(coin);
}

// Falls back to the main camera when none is assigned.
nf::Camera* PlayerStore::ViewCamera() const {
  return myCamera ? myCamera.Get() : nf::Camera::main();
}
