/*
 * Runs a farmer's frame as a chain of steps, where an early return drops the steps after it:
 * guidance, drop zones, barn pad, steering, search for fields, work on the plots. NearbyFields
 * picks the focused field and has CheckLandStatus store its status and offer the matching button.
 * The button's click turns that stored status into a PlayerState, and Work acts on that state in
 * the frames that follow. Walking speed, tools and animation go along with the state, so code that
 * changes myState has to set them too.
 */
#include "game/characters/Farmer.h"

#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/storage/UIBarnManager.h"

// Counts frames, not seconds, so the sounds timed with it follow the frame rate: 20 frames are a
// third of a second at 60 fps.
bool Farmer::Every(long frames) { return nf::Time::frameCount() % frames == 0; }

// An unset object counts as infinitely far away, so tests for being closer than some distance fail
// and a missing trigger never fires.
float Farmer::DistanceTo(const nf::Handle<nf::GameObject>& to) const {
  return to ? glm::distance(transform().position(), to->transform().position())
            : std::numeric_limits<float>::infinity();
}

void Farmer::Start() {
  myState = PlayerState::Normal;
  Anim("idle");
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &Farmer::OnSwitchScene);
    // Remembered so that OnDestroy only unsubscribes from a context that was really subscribed to.
    listening_ = true;
  }
  // Called by hand for the area he starts in, since no switch event has reached him yet. The speed
  // handler below is called for the same reason: the saved level must count from the first frame.
  OnSwitchScene(Rules().area);
  UserData::OnUpdatePlayerSpeedLv.Subscribe(this, &Farmer::OnUpdatePlayerSpeedLv);
  OnUpdatePlayerSpeedLv(UserData::PlayerSpeedLv);
  barnPad_.popUpCircleFill = popUpCircleFill;
  StartArea();
  // The column as saved.
  if (MainPlayer* stack = mainPlayer.Get())
    for (FieldType kind : Rules().carried) stack->UpdateStack(kind, false);
}

void Farmer::OnDestroy() {
  // The context may already be gone at teardown, hence the lookup that can come back empty.
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &Farmer::OnSwitchScene);
  UserData::OnUpdatePlayerSpeedLv.Unsubscribe(this, &Farmer::OnUpdatePlayerSpeedLv);
}

void Farmer::OnSwitchScene(SceneType) {
  direction = nf::Vec3(0.f);
  lastTouch = nf::Vec3(0.f);
  increaseSpeed = 0.f;
  // Anim skips a trigger equal to the last one; clearing the name lets the next call through even
  // if it asks for the same pose.
  lastAnim.clear();
  ShowButton(false);
}

void Farmer::OnUpdatePlayerSpeedLv(int level) {
  // Level 1 gives 6.5 and level 3 gives 6.5 + 0.45 * 2 = 7.4. Work in progress keeps its half
  // speed when the level changes.
  SPEED_PER_LEVEL = kBaseSpeed + kSpeedPerLevel * static_cast<float>(level - 1);
  playerSpeed = myState == PlayerState::Normal ? SPEED_PER_LEVEL : SPEED_PER_LEVEL * 0.5f;
}

bool Farmer::CanCarry() const {
  // Summed wide: each count may be near the top of its range.
  int64_t carried = 0;
  for (FieldType kind : Rules().carried)
    if (const SavedValue<int32_t>* counter = Goods::Carried(kind)) carried += *counter;
  // Level 1 carries 50. The test is strict and made before goods are added, so at 49 one more load
  // is still allowed and the count may end above the limit.
  return carried < UserData::PlayerStackLv * 20 + 30;
}

void Farmer::Update() {
  // Latched before the returns below, so a first touch made behind a popup is still remembered.
  touched_ = touched_ || nf::Touch::Down();
  Guidance();

  AreaContext* ctx = AreaContext::Instance();
  if (IsOtherPopUp || !ctx || ctx->sceneType != Rules().area) return;

  if (maxText && maxText->activeSelf())
    if (nf::Camera* camera = ViewCamera())
      maxText->transform().SetRotation(camera->transform().rotation());

  // Drop zones, whatever the finger does.
  if (MainPlayer* stack = mainPlayer.Get()) DropZones(*stack);

  // Drop zones have run by now, so unloading goes on when this return, or the open barn window,
  // ends the frame.
  if (TouchInTopBand(touched_, touchTopY)) return;
  if (BarnPadOffered() && BarnPad()) return;

  BeforeSteer();
  Steer();
  if (FieldWorkHeld()) return;
  if (!NearbyFields()) return;
  Work();
}

// Only status 1 holds up the rest of the frame. Status 0 runs the countdown that shows the window.
// Status 2 waits until he is farther than kFar before it rearms the countdown; without it the pad
// would start counting again while he still stands there.
bool Farmer::BarnPad() {
  UIBarnManager* window = uIBarnManager.Get();
  if (!window) return false;
  const float d = DistanceTo(storeOfFarmTrigger);
  switch (window->isShowingUIStatus) {
    case 1:
      Anim("idle");
      return true;
    case 2:
      if (d > PopupCountdown::kFar) {
        window->isShowingUIStatus = 0;
        barnPad_.Reset();
      }
      return false;
    case 0:
      if (barnPad_.Tick(d)) {
        window->sceneType = Rules().area;
        window->gameObject().SetActive(true);
      }
      return false;
    default:
      return false;
  }
}

void Farmer::Running() {
  if (Every(20)) PlaySE(AudioName::SE_FOOT_FARM_R);
}

void Farmer::Steer() {
  if (nf::Touch::Down()) {
    // Puts the start of the swipe under the new finger, so the first heading is not measured from
    // where the previous touch ended.
    lastTouch = GroundUnderTouch(scene(), ViewCamera(), lastTouch);
    if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestDragTUT.Raise(false);
    OnTouchDown();
  }
  if (nf::Touch::Held()) {
    const nf::Vec3 p = GroundUnderTouch(scene(), ViewCamera(), nf::Vec3(0.f));
    // Without a heading the old direction stays, so a finger held still keeps him walking.
    if (const auto heading = SwipeHeading(lastTouch, p)) direction = *heading;
    if (direction != nf::Vec3(0.f)) {
      const float dt = nf::Time::deltaTime();
      WalkAlong(rig ? rig->transform() : transform(), direction, increaseSpeed, playerSpeed, kAccel,
                Rules().clamp, dt);
      // While he works, the working pose and the tool must stay, so only Normal changes to
      // running.
      if (myState == PlayerState::Normal) {
        Anim("run");
        Running();
        HideAllTools();
      }
      if (Animator* model = animator.Get()) FaceWalk(model->transform(), direction, kTurn, dt);
    }
    // The next heading is measured from here: from frame to frame, not from where the finger first
    // went down.
    lastTouch = p;
  }
  // No drift after release.
  if (nf::Touch::Up()) {
    direction = nf::Vec3(0.f);
    increaseSpeed = EaseSpeed(increaseSpeed, 0.f, kAccel, nf::Time::deltaTime());
    if (myState == PlayerState::Normal) {
      Anim("idle");
      OnRelease();
    }
  }
  AfterSteer();
}

// Room is tested once for the whole batch, and without room `take` is not called. `take` has to
// raise the carried counter itself, because UpdateStack builds the column from that counter.
void Farmer::PickUp(FieldType kind, const std::function<void()>& take) {
  if (!CanCarry()) {
    SetActive(maxText, true);
    return;
  }
  take();
  if (MainPlayer* stack = mainPlayer.Get()) stack->UpdateStack(kind, true);
  SetActive(maxText, false);
}

bool Farmer::NearbyFields() {
  auto& physics = scene().Service<nf::PhysicsWorld>();
  const nf::Vec3 at = transform().position();
  const float reach = Rules().reach;
  // Paying for fields, and the factories' pickup pads.
  for (nf::Collider* c : physics.OverlapSphere(at, reach)) {
    nf::GameObject& obj = c->gameObject();
    if (obj.CompareTag(Tag::FieldTag)) {
      if (TheField* field = obj.GetComponentInParent<TheField>()) {
        field->SetIsNearlyPlayer(true);
        // With several fields in reach the last one listed wins, and the later steps deal with
        // that one only.
        theFieldFocus = field;
      }
    } else {
      OnPad(obj, at);
    }
  }
  // The field in focus; a locked one takes a second payment step.
  for (nf::Collider* c : physics.OverlapSphere(at, reach, Tag::FieldTag)) {
    if (!c->gameObject().GetComponentInParent<TheField>()) continue;
    if (TheField* focus = theFieldFocus.Get()) {
      focus->SetIsNearlyPlayer(true);
      if (focus->isUnlocked) CheckLandStatus();
    }
    // Returning at the first field keeps the status check to once a frame, however many field
    // colliders are in reach.
    return true;
  }
  // No field in reach ends the work. Dropping the focus also makes a late button press do nothing.
  myState = PlayerState::Normal;
  StopSE(AudioName::SE_WATER);
  theFieldFocus = nullptr;
  playerSpeed = SPEED_PER_LEVEL;
  ShowButton(false);
  return false;
}

void Farmer::Work() {
  TheField* focus = theFieldFocus.Get();
  Animator* model = animator.Get();
  if (!focus || myState == PlayerState::Normal) return;
  const FarmerRules& rules = Rules();
  // Steering turns the model, so its forward says which plots lie in front of him; his own
  // transform is the fallback.
  const nf::Vec3 ahead = model ? model->transform().forward() : transform().forward();
  const nf::Vec3 point = transform().position() + ahead * rules.workAhead;
  std::vector<TheLand*> lands;
  for (nf::Collider* c :
       scene().Service<nf::PhysicsWorld>().OverlapSphere(point, rules.workReach, Tag::LandTag))
    if (TheLand* land = c->gameObject().GetComponentInParent<TheLand>();
        land && land->seedType == focus->fieldType)
      lands.push_back(land);

  switch (myState) {
    case PlayerState::Spraying:
      if (!rules.waters) break;
      for (TheLand* land : lands) land->ReceiveWater(false);
      focus->CheckGrowUpALL();
      if (Every(60)) PlaySE(AudioName::SE_WATER);
      break;
    case PlayerState::Seeding:
      for (TheLand* land : lands) land->Seeding(false);
      focus->CheckSeedingALL();
      // Frame 315 is a multiple of both 35 and 45; the else lets only one sound play then.
      if (Every(35))
        PlaySE(AudioName::GRASS_STEP);
      else if (Every(45))
        PlaySE(AudioName::SUNSHINE);
      break;
    case PlayerState::Harvesting:
      // Checked once for all plots of this frame, so together they may take him past his limit.
      if (!CanCarry()) {
        SetActive(maxText, true);
        break;
      }
      if (Every(30)) PlaySE(AudioName::GRASS_STEP_2);
      for (TheLand* land : lands) {
        land->Clearing(false);
        if (MainPlayer* stack = mainPlayer.Get()) stack->UpdateStack(focus->fieldType, true);
      }
      AfterHarvest();
      SetActive(maxText, false);
      break;
    case PlayerState::Normal:
      break;
  }
}

// Runs each frame near an unlocked field. A step is offered only if he is not already doing it,
// otherwise the button would come back in the middle of the work. The stored status is what the
// next click acts on.
void Farmer::CheckLandStatus() {
  TheField* focus = theFieldFocus.Get();
  if (!focus) return;
  status = focus->GetLandStatus();
  switch (status) {
    case LandStatus::Clear:
      if (myState != PlayerState::Seeding) ShowStep("btn_seed", true);
      break;
    case LandStatus::HaveSeed:
      if (myState == PlayerState::Spraying) break;
      if (Rules().waters) {
        ShowStep("btn_water", false);
      } else {
        // Ripening by itself: nothing to offer, back to walking.
        myState = PlayerState::Normal;
        playerSpeed = SPEED_PER_LEVEL;
        HideAllTools();
      }
      break;
    case LandStatus::GrowUp:
      if (myState != PlayerState::Harvesting) ShowStep("btn_sickle", true);
      break;
    case LandStatus::None:
      StopSE(AudioName::SE_WATER);
      myState = PlayerState::Normal;
      playerSpeed = SPEED_PER_LEVEL;
      ShowButton(false);
      HideAllTools();
      break;
  }
}

void Farmer::ShowStep(const char* sprite, bool stopsWater) {
  if (nf::Sprite* look = buttonControl.Get()) look->spriteName = sprite;
  if (nf::Button* button = buttonControlBtn.Get()) button->pressedSprite = sprite;
  const bool hidden = !buttonControl || !buttonControl->gameObject().activeSelf();
  // Called again each frame while the offer stands, so the reset is scheduled only when the button
  // was hidden before. If the press count was 3 then and a press makes it 4, the delayed call sees
  // the difference and leaves the new work running.
  if (hidden) {
    // The step just finished: back to walking shortly, unless the player picks the next one.
    const int pressesBefore = buttonPresses_;
    DelayMethod(this, kButtonReset, [this, pressesBefore, stopsWater] {
      if (buttonPresses_ == pressesBefore) ResetWork(stopsWater);
    });
    ShowButton(true);
  }
  HideAllTools();
}

// Leaves the button and the focused field alone, so the offered step can still be pressed after
// the reset.
void Farmer::ResetWork(bool stopWater) {
  myState = PlayerState::Normal;
  playerSpeed = SPEED_PER_LEVEL;
  if (stopWater) StopSE(AudioName::SE_WATER);
}

void Farmer::OnButtonControlClick() {
  if (!theFieldFocus) return;
  ++buttonPresses_;
  PlaySE(Define::SE_BUTTON);
  switch (status) {
    case LandStatus::GrowUp:
      playerSpeed = SPEED_PER_LEVEL * 0.5f;
      Anim("cutting");
      myState = PlayerState::Harvesting;
      if (Rules().waters)
        ShowOnlyTools(4, 4);
      else
        HideAllTools();
      break;
    case LandStatus::HaveSeed:
      playerSpeed = SPEED_PER_LEVEL * 0.5f;
      Anim("watering");
      myState = PlayerState::Spraying;
      ShowOnlyTools(3, 3);
      break;
    case LandStatus::Clear:
      playerSpeed = SPEED_PER_LEVEL * 0.5f;
      Anim("seeding");
      myState = PlayerState::Seeding;
      ShowOnlyTools(0, 2);
      break;
    case LandStatus::None:
      break;
  }
  // Hiding it also lets ShowStep see a hidden button at the next step and schedule a new reset.
  ShowButton(false);
}

void Farmer::ShowButton(bool value) {
  if (buttonControl) buttonControl->gameObject().SetActive(value);
}

// Both ends are included: 0 to 2 shows three tools, 3 to 3 one. The rest are switched off, so
// tools of the previous step disappear.
void Farmer::ShowOnlyTools(size_t first, size_t last) {
  for (size_t i = 0; i < ToolList.size(); ++i) SetActive(ToolList[i], i >= first && i <= last);
}

void Farmer::HideAllTools() {
  for (const auto& tool : ToolList) SetActive(tool, false);
}

// Steer asks for the same pose frame after frame; passing on only changes keeps the trigger from
// being set again each time.
void Farmer::Anim(const std::string& trigger) {
  if (trigger == lastAnim) return;
  lastAnim = trigger;
  if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}

nf::Camera* Farmer::ViewCamera() const { return myCamera ? myCamera.Get() : nf::Camera::main(); }
