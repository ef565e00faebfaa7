#include "game/characters/Player.h"

#include "game/characters/MainPlayer.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/storage/NhaMayMi.h"

const FarmerRules& Player::Rules() const {
  static const FarmerRules rules{SceneType::Farm,
                                 kReach,
                                 kWorkAhead,
                                 kWorkReach,
                                 {kMinX, kMaxX, kMinZ, kMaxZ},
                                 {FieldType::LuaMi, FieldType::VatMi, FieldType::Gia,
                                  FieldType::BapCai, FieldType::Bap, FieldType::Nam, FieldType::Ot},
                                 true};
  return rules;
}

void Player::StartArea() {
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
}

void Player::DropZones(MainPlayer& stack) {
  const float d1 = DistanceTo(centerOfZoneSendToBarn);
  const float d2 = DistanceTo(centerOfZoneSendToNhaMayMi);
  if (d1 < d2) {
    stack.CheckSendToBarn(d1, FieldType::DefaultAll);
    if (UserData::TutorialIndex == 5 && UserData::VatMiKho > 0) {
      UserData::TutorialIndex = 6;
      SetActive(storeButton, true);
      SetActive(handAtStore, true);
      PlaySE(AudioName::SE_CLICK_1);
    }
  } else {
    stack.CheckSendToBarn(d2, FieldType::VatMi);
  }
}

bool Player::BarnPadOffered() const { return UserData::TutorialIndex >= 8; }

bool Player::FieldWorkHeld() {
  // Tutorial step 3 asks for the factory, not for field work.
  if (UserData::TutorialIndex != 3 || UserData::LuaMiNhaMay >= 1) return false;
  myState = PlayerState::Normal;
  playerSpeed = SPEED_PER_LEVEL;
  ShowButton(false);
  return true;
}

void Player::OnPad(nf::GameObject& pad, nf::Vec3 at) {
  if (!pad.CompareTag(Tag::TriggerNhaMayMi)) return;
  PickUp(FieldType::VatMi, [this, at] {
    if (NhaMayMi* factory = nhaMayMi.Get()) factory->PlayerThuHoachVatMi(at);
  });
}

void Player::AfterHarvest() {
  if (UserData::TutorialIndex == 2 && UserData::LuaMiThuHoach > 35) {
    UserData::TutorialIndex = 3;
    PlaySE(AudioName::SE_CLICK_1);
  }
}

void Player::Guidance() {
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
      const bool far = !TargetTutorial.empty() && DistanceTo(TargetTutorial[0]) > 3.f;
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
