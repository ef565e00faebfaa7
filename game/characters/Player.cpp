#include "game/characters/Player.h"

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
#include "game/characters/WalkerGuidance.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/UIBarnManager.h"

namespace {

float DistanceTo(const nf::Transform& from, const nf::Handle<nf::GameObject>& to) {
  return to ? glm::distance(from.position(), to->transform().position())
            : std::numeric_limits<float>::infinity();
}

bool Every(long frames) { return nf::Time::frameCount() % frames == 0; }

}  // namespace

void Player::Start() {
  // 1.
  myState = PlayerState::Normal;
  Anim("idle");
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSwitchScene.Subscribe(this, &Player::OnSwitchScene);
    listening_ = true;
  }
  OnSwitchScene(SceneType::Farm);
  UserData::OnUpdatePlayerSpeedLv.Subscribe(this, &Player::OnUpdatePlayerSpeedLv);
  OnUpdatePlayerSpeedLv(UserData::PlayerSpeedLv);
  barnPad_.popUpCircleFill = popUpCircleFill;

  // 2. Tutorial set-up.
  const int tutorial = UserData::TutorialIndex;
  if (tutorial < 6) {
    SetActive(storeButton, false);
    for (const auto& field : FieldNeedHideWhenStart) SetActive(field, false);
  } else {
    SetActive(storeButton, true);
    if (tutorial <= 7) SetActive(handAtStore, true);
    for (const auto& field : FieldNeedHideWhenStart) SetActive(field, tutorial >= 8);
    transform().localPosition = nf::Vec3(-8.5f, 0, 8.5f);
  }

  // 3. The column as saved.
  if (MainPlayer* stack = mainPlayer.Get())
    for (FieldType kind : {FieldType::LuaMi, FieldType::VatMi, FieldType::Gia, FieldType::BapCai,
                           FieldType::Bap, FieldType::Nam, FieldType::Ot})
      stack->UpdateStack(kind, false);
}

void Player::OnDestroy() {
  if (listening_)
    if (AreaContext* ctx = AreaContext::InstanceIfAny())
      ctx->OnSwitchScene.Unsubscribe(this, &Player::OnSwitchScene);
  UserData::OnUpdatePlayerSpeedLv.Unsubscribe(this, &Player::OnUpdatePlayerSpeedLv);
}

void Player::OnSwitchScene(SceneType) {
  direction = nf::Vec3(0.f);
  lastTouch = nf::Vec3(0.f);
  increaseSpeed = 0.f;
  lastAnim.clear();
  ShowButton(false);
}

void Player::OnUpdatePlayerSpeedLv(int level) {
  SPEED_PER_LEVEL = kBaseSpeed + kSpeedPerLevel * static_cast<float>(level - 1);
  playerSpeed = myState == PlayerState::Normal ? SPEED_PER_LEVEL : SPEED_PER_LEVEL * 0.5f;
}

bool Player::CanCarry() const {
  // Summed wide: each count may be near the top of its range.
  const int64_t carried = int64_t{UserData::VatMiThuHoach} + UserData::GiaThuHoach +
                          UserData::LuaMiThuHoach + UserData::BapCaiThuHoach +
                          UserData::BapThuHoach + UserData::NamThuHoach + UserData::OtThuHoach;
  return carried < UserData::PlayerStackLv * 20 + 30;
}

void Player::Update() {
  touched_ = touched_ || nf::Touch::Down();
  // 1.
  TutorialGuidance();

  // 2.
  AreaContext* ctx = AreaContext::Instance();
  if (IsOtherPopUp || !ctx || ctx->sceneType != SceneType::Farm) return;

  // 3.
  if (maxText && maxText->activeSelf())
    if (nf::Camera* camera = ViewCamera())
      maxText->transform().SetRotation(camera->transform().rotation());

  // 4. Drop zones, whatever the finger does.
  const float d1 = DistanceTo(transform(), centerOfZoneSendToBarn);
  const float d2 = DistanceTo(transform(), centerOfZoneSendToNhaMayMi);
  if (MainPlayer* stack = mainPlayer.Get()) {
    if (d1 < d2) {
      stack->CheckSendToBarn(d1, FieldType::DefaultAll);
      if (UserData::TutorialIndex == 5 && UserData::VatMiKho > 0) {
        UserData::TutorialIndex = 6;
        SetActive(storeButton, true);
        SetActive(handAtStore, true);
        PlaySE(AudioName::SE_CLICK_1);
      }
    } else {
      stack->CheckSendToBarn(d2, FieldType::VatMi);
    }
  }

  // 5.
  if (TouchAboveTop()) return;

  // 6.
  if (UserData::TutorialIndex >= 8 && BarnPad()) return;

  // 7 to 9.
  Steer();

  // 10. Tutorial step 3 asks for the factory, not for field work.
  if (UserData::TutorialIndex == 3 && UserData::LuaMiNhaMay < 1) {
    myState = PlayerState::Normal;
    playerSpeed = SPEED_PER_LEVEL;
    ShowButton(false);
    return;
  }

  // 11 and 12.
  if (!NearbyFields()) return;

  // 13.
  Work();
}

void Player::TutorialGuidance() {
  const int index = UserData::TutorialIndex;
  switch (index) {
    case 1:
      PointArrow(0);
      SetActive(luaMiArrow, true);
      break;
    case 2: {
      SetActive(ArrowTut, true);
      SetActive(handAtControlButton, true);
      SetActive(luaMiArrow, true);
      const bool far = !TargetTutorial.empty() && DistanceTo(transform(), TargetTutorial[0]) > 3.f;
      if (far)
        PointArrow(0);
      else if (ArrowTut)
        ArrowTut->transform().localScale.z = 0.f;
      break;
    }
    case 3:
      PointArrow(1);
      SetActive(nhaMayArrow, true);
      SetActive(luaMiArrow, false);
      SetActive(handAtControlButton, false);
      if (UserData::LuaMiNhaMay >= 1) {
        UserData::TutorialIndex = 4;
        PlaySE(AudioName::SE_CLICK_1);
      }
      break;
    case 4:
      PointArrow(2);
      SetActive(nhaMayArrowVatMi, true);
      SetActive(nhaMayArrow, false);
      SetActive(luaMiArrow, false);
      SetActive(handAtControlButton, false);
      if (UserData::VatMiThuHoach >= 1) {
        UserData::TutorialIndex = 5;
        PlaySE(AudioName::SE_CLICK_1);
      }
      break;
    case 5:
      PointArrow(3);
      SetActive(barnArrow, true);
      SetActive(luaMiArrow, false);
      SetActive(nhaMayArrow, false);
      SetActive(nhaMayArrowVatMi, false);
      SetActive(handAtControlButton, false);
      break;
    case 6:
    case 7:
      SetActive(handAtStore, true);
      break;
    default:
      if (index < 8) break;
      for (const auto& field : FieldNeedHideWhenStart) SetActive(field, true);
      SetActive(handAtStore, false);
      if (index == 11) {
        SetActive(storeOfFarmTrigger, true);
        SetActive(storeOfFactoryTrigger, true);
        PointArrow(3);
        SetActive(barnArrow, true);
        SetActive(handAtBarnUpgrade, true);
      }
      break;
  }
  if (index >= 1 && index <= 5) return;
  SetActive(handAtControlButton, false);
  SetActive(luaMiArrow, false);
  SetActive(nhaMayArrow, false);
  SetActive(nhaMayArrowVatMi, false);
  if (index != 11) {
    SetActive(barnArrow, false);
    SetActive(ArrowTut, false);
    SetActive(handAtBarnUpgrade, false);
  }
}

void Player::PointArrow(size_t target) {
  PointTutorialArrow(ArrowTut.Get(),
                     target < TargetTutorial.size() ? TargetTutorial[target].Get() : nullptr);
}

bool Player::TouchAboveTop() { return TouchInTopBand(touched_, touchTopY); }

bool Player::BarnPad() {
  UIBarnManager* window = uIBarnManager.Get();
  if (!window) return false;
  const float d = DistanceTo(transform(), storeOfFarmTrigger);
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
        window->sceneType = SceneType::Farm;
        window->gameObject().SetActive(true);
      }
      return false;
    default:
      return false;
  }
}

void Player::Steer() {
  // 7.
  if (nf::Touch::Down()) {
    lastTouch = GroundUnderTouch(scene(), ViewCamera(), lastTouch);
    if (AreaContext* ctx = AreaContext::Instance()) ctx->OnRequestDragTUT.Raise(false);
  }
  // 8.
  if (nf::Touch::Held()) {
    const nf::Vec3 p = GroundUnderTouch(scene(), ViewCamera(), nf::Vec3(0.f));
    if (const auto heading = SwipeHeading(lastTouch, p)) direction = *heading;
    if (direction != nf::Vec3(0.f)) {
      const float dt = nf::Time::deltaTime();
      WalkAlong(rig ? rig->transform() : transform(), direction, increaseSpeed, playerSpeed, kAccel,
                {kMinX, kMaxX, kMinZ, kMaxZ}, dt);
      if (myState == PlayerState::Normal) {
        Anim("run");
        if (Every(20)) PlaySE(AudioName::SE_FOOT_FARM_R);
        HideAllTools();
      }
      if (Animator* model = animator.Get()) FaceWalk(model->transform(), direction, kTurn, dt);
    }
    lastTouch = p;
  }
  // 9. No drift after release.
  if (nf::Touch::Up()) {
    direction = nf::Vec3(0.f);
    increaseSpeed = EaseSpeed(increaseSpeed, 0.f, kAccel, nf::Time::deltaTime());
    if (myState == PlayerState::Normal) Anim("idle");
  }
}

bool Player::NearbyFields() {
  auto& physics = scene().Service<nf::PhysicsWorld>();
  const nf::Vec3 at = transform().position();
  // 11. Paying for fields, and noodles at the factory's pad.
  for (nf::Collider* c : physics.OverlapSphere(at, kReach)) {
    nf::GameObject& obj = c->gameObject();
    if (obj.CompareTag(Tag::FieldTag)) {
      if (TheField* field = obj.GetComponentInParent<TheField>()) {
        field->SetIsNearlyPlayer(true);
        theFieldFocus = field;
      }
    } else if (obj.CompareTag(Tag::TriggerNhaMayMi)) {
      if (CanCarry()) {
        if (NhaMayMi* factory = nhaMayMi.Get()) factory->PlayerThuHoachVatMi(at);
        if (MainPlayer* stack = mainPlayer.Get()) stack->UpdateStack(FieldType::VatMi, true);
        SetActive(maxText, false);
      } else {
        SetActive(maxText, true);
      }
    }
  }
  // 12. The field in focus; a locked one takes a second payment step.
  for (nf::Collider* c : physics.OverlapSphere(at, kReach, Tag::FieldTag)) {
    if (!c->gameObject().GetComponentInParent<TheField>()) continue;
    if (TheField* focus = theFieldFocus.Get()) {
      focus->SetIsNearlyPlayer(true);
      if (focus->isUnlocked) CheckLandStatus();
    }
    return true;
  }
  myState = PlayerState::Normal;
  StopSE(AudioName::SE_WATER);
  theFieldFocus = nullptr;
  playerSpeed = SPEED_PER_LEVEL;
  ShowButton(false);
  return false;
}

void Player::Work() {
  TheField* focus = theFieldFocus.Get();
  Animator* model = animator.Get();
  if (!focus || myState == PlayerState::Normal) return;
  const nf::Vec3 ahead = model ? model->transform().forward() : transform().forward();
  const nf::Vec3 point = transform().position() + ahead * kWorkAhead;
  std::vector<TheLand*> lands;
  for (nf::Collider* c :
       scene().Service<nf::PhysicsWorld>().OverlapSphere(point, kWorkReach, Tag::LandTag))
    if (TheLand* land = c->gameObject().GetComponentInParent<TheLand>();
        land && land->seedType == focus->fieldType)
      lands.push_back(land);

  switch (myState) {
    case PlayerState::Spraying:
      for (TheLand* land : lands) land->ReceiveWater(false);
      focus->CheckGrowUpALL();
      if (Every(60)) PlaySE(AudioName::SE_WATER);
      break;
    case PlayerState::Seeding:
      for (TheLand* land : lands) land->Seeding(false);
      focus->CheckSeedingALL();
      if (Every(35))
        PlaySE(AudioName::GRASS_STEP);
      else if (Every(45))
        PlaySE(AudioName::SUNSHINE);
      break;
    case PlayerState::Harvesting:
      if (!CanCarry()) {
        SetActive(maxText, true);
        break;
      }
      if (Every(30)) PlaySE(AudioName::GRASS_STEP_2);
      for (TheLand* land : lands) {
        land->Clearing(false);
        if (MainPlayer* stack = mainPlayer.Get()) stack->UpdateStack(focus->fieldType, true);
      }
      if (UserData::TutorialIndex == 2 && UserData::LuaMiThuHoach > 35) {
        UserData::TutorialIndex = 3;
        PlaySE(AudioName::SE_CLICK_1);
      }
      SetActive(maxText, false);
      break;
    case PlayerState::Normal:
      break;
  }
}

void Player::CheckLandStatus() {
  TheField* focus = theFieldFocus.Get();
  if (!focus) return;
  status = focus->GetLandStatus();
  switch (status) {
    case LandStatus::Clear:
      if (myState != PlayerState::Seeding) ShowStep("btn_seed", true);
      break;
    case LandStatus::HaveSeed:
      if (myState != PlayerState::Spraying) ShowStep("btn_water", false);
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

void Player::ShowStep(const char* sprite, bool stopsWater) {
  if (nf::Sprite* look = buttonControl.Get()) look->spriteName = sprite;
  if (nf::Button* button = buttonControlBtn.Get()) button->pressedSprite = sprite;
  const bool hidden = !buttonControl || !buttonControl->gameObject().activeSelf();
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

void Player::ResetWork(bool stopWater) {
  myState = PlayerState::Normal;
  playerSpeed = SPEED_PER_LEVEL;
  if (stopWater) StopSE(AudioName::SE_WATER);
}

void Player::OnButtonControlClick() {
  if (!theFieldFocus) return;
  ++buttonPresses_;
  PlaySE(Define::SE_BUTTON);
  switch (status) {
    case LandStatus::GrowUp:
      playerSpeed = SPEED_PER_LEVEL * 0.5f;
      Anim("cutting");
      myState = PlayerState::Harvesting;
      ShowOnlyTools(4, 4);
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
  ShowButton(false);
}

void Player::ShowButton(bool value) {
  if (buttonControl) buttonControl->gameObject().SetActive(value);
}

void Player::ShowOnlyTools(size_t first, size_t last) {
  for (size_t i = 0; i < ToolList.size(); ++i) SetActive(ToolList[i], i >= first && i <= last);
}

void Player::HideAllTools() {
  for (const auto& tool : ToolList) SetActive(tool, false);
}

void Player::Anim(const std::string& trigger) {
  if (trigger == lastAnim) return;
  lastAnim = trigger;
  if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}

nf::Camera* Player::ViewCamera() const { return myCamera ? myCamera.Get() : nf::Camera::main(); }
