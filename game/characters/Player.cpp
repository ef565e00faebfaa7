/*
 * Supplies the farm's hooks for the shared farmer and drives the opening tutorial, whose step is
 * kept in UserData::TutorialIndex. Steps advance in different hooks: AfterHarvest ends the
 * harvest, Guidance ends the filling of the factory and the collecting from it, and DropZones ends
 * the stocking of the barn. Guidance shows the arrows and hands of the current step, while
 * StartArea sets up the store button and fields for the step the game starts in. The range
 * comparisons rely on the steps being numbered in playing order.
 */
#include "game/characters/Player.h"

#include "game/characters/MainPlayer.h"
#include "game/core/Tag.h"
#include "game/core/TutorialStep.h"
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
  if (tutorial < TutorialStep::OpenStore) {
    SetActive(storeButton, false);
    for (const auto& field : FieldNeedHideWhenStart) SetActive(field, false);
  } else {
    SetActive(storeButton, true);
    if (tutorial <= TutorialStep::BuyStall) SetActive(handAtStore, true);
    // From OpenStore until UpgradeStall the store is offered while these fields stay hidden.
    for (const auto& field : FieldNeedHideWhenStart)
      SetActive(field, tutorial >= TutorialStep::UpgradeStall);
    transform().SetLocalPosition(nf::Vec3(-8.5f, 0, 8.5f));
  }
}

// A tie goes to the factory, whose zone is given FieldType::VatMi, the same goods OnPad picks up.
void Player::DropZones(MainPlayer& stack) {
  const float d1 = DistanceTo(centerOfZoneSendToBarn);
  const float d2 = DistanceTo(centerOfZoneSendToNhaMayMi);
  if (d1 < d2) {
    stack.CheckSendToBarn(d1, FieldType::DefaultAll);
    // Tested after the unloading call and only when he is nearer the barn, so the step cannot end
    // at the factory's zone.
    if (UserData::TutorialIndex == TutorialStep::StockBarn && UserData::VatMiKho > 0) {
      UserData::TutorialIndex = TutorialStep::OpenStore;
      SetActive(storeButton, true);
      SetActive(handAtStore, true);
      PlaySE(AudioName::SE_CLICK_1);
    }
  } else {
    stack.CheckSendToBarn(d2, FieldType::VatMi);
  }
}

bool Player::BarnPadOffered() const {
  return UserData::TutorialIndex >= TutorialStep::UpgradeStall;
}

// Besides answering, a hold puts him back to the normal state and speed and hides the button. It
// ends as soon as LuaMiNhaMay reaches 1, even before Guidance advances the step.
bool Player::FieldWorkHeld() {
  // Tutorial step 3 asks for the factory, not for field work.
  if (UserData::TutorialIndex != TutorialStep::FillFactory || UserData::LuaMiNhaMay >= 1)
    return false;
  myState = PlayerState::Normal;
  playerSpeed = SPEED_PER_LEVEL;
  ShowButton(false);
  return true;
}

void Player::OnPad(nf::GameObject& pad, nf::Vec3 at) {
  if (!pad.CompareTag(Tag::TriggerNhaMayMi)) return;
  // The factory is looked up when the callback runs, so one destroyed by then is skipped; `this`
  // is a bare pointer, so the player must still exist.
  PickUp(FieldType::VatMi, [this, at] {
    if (NhaMayMi* factory = nhaMayMi.Get()) factory->PlayerThuHoachVatMi(at);
  });
}

void Player::AfterHarvest() {
  // 36 is the first count that ends the step.
  if (UserData::TutorialIndex == TutorialStep::HarvestWheat && UserData::LuaMiThuHoach > 35) {
    UserData::TutorialIndex = TutorialStep::FillFactory;
    PlaySE(AudioName::SE_CLICK_1);
  }
}

void Player::Guidance() {
  // Read once: when the switch advances the step, the rest of this call still works with the old
  // index.
  const int index = UserData::TutorialIndex;
  switch (index) {
    case TutorialStep::BuyField:
      PointArrow(0);
      SetActive(luaMiArrow, true);
      break;
    case TutorialStep::HarvestWheat: {
      SetActive(ArrowTut, true);
      SetActive(handAtControlButton, true);
      SetActive(luaMiArrow, true);
      // Within 3 units, or with no targets, the arrow is flattened to nothing along z; PointArrow
      // stretches it again once he is farther off.
      const bool far = !TargetTutorial.empty() && DistanceTo(TargetTutorial[0]) > 3.f;
      if (far)
        PointArrow(0);
      else if (ArrowTut)
        ArrowTut->transform().SetLocalScale(nf::WithZ(ArrowTut->transform().localScale(), 0.f));
      break;
    }
    case TutorialStep::FillFactory:
      PointArrow(1);
      SetActive(nhaMayArrow, true);
      SetActive(luaMiArrow, false);
      SetActive(handAtControlButton, false);
      if (UserData::LuaMiNhaMay >= 1) {
        UserData::TutorialIndex = TutorialStep::CollectNoodles;
        PlaySE(AudioName::SE_CLICK_1);
      }
      break;
    case TutorialStep::CollectNoodles:
      PointArrow(2);
      SetActive(nhaMayArrowVatMi, true);
      SetActive(nhaMayArrow, false);
      SetActive(luaMiArrow, false);
      SetActive(handAtControlButton, false);
      if (UserData::VatMiThuHoach >= 1) {
        UserData::TutorialIndex = TutorialStep::StockBarn;
        PlaySE(AudioName::SE_CLICK_1);
      }
      break;
    case TutorialStep::StockBarn:
      PointArrow(3);
      SetActive(barnArrow, true);
      SetActive(luaMiArrow, false);
      SetActive(nhaMayArrow, false);
      SetActive(nhaMayArrowVatMi, false);
      SetActive(handAtControlButton, false);
      break;
    case TutorialStep::OpenStore:
    case TutorialStep::BuyStall:
      SetActive(handAtStore, true);
      break;
    default:
      if (index < TutorialStep::UpgradeStall) break;
      for (const auto& field : FieldNeedHideWhenStart) SetActive(field, true);
      // The store's steps are done in the store: a game started again on the farm in one of
      // them shows the way back there.
      SetActive(handAtStore, index <= TutorialStep::CollectTakings);
      if (index == TutorialStep::UseBarnWindow) {
        SetActive(storeOfFarmTrigger, true);
        SetActive(storeOfFactoryTrigger, true);
        PointArrow(3);
        SetActive(barnArrow, true);
        SetActive(handAtBarnUpgrade, true);
      }
      break;
  }
  // These steps set their own markers in the switch; the others clear what those left behind.
  if (index >= TutorialStep::BuyField && index <= TutorialStep::StockBarn) return;
  SetActive(handAtControlButton, false);
  SetActive(luaMiArrow, false);
  SetActive(nhaMayArrow, false);
  SetActive(nhaMayArrowVatMi, false);
  // At index 11 these three stay as the switch left them; at any other index here they go off,
  // even if the switch has just shown them.
  if (index != 11) {
    SetActive(barnArrow, false);
    SetActive(ArrowTut, false);
    SetActive(handAtBarnUpgrade, false);
  }
}

// An index past the list gives a null target, which leaves the arrow as it was.
void Player::PointArrow(size_t target) {
  PointTutorialArrow(ArrowTut.Get(),
                     target < TargetTutorial.size() ? TargetTutorial[target].Get() : nullptr);
}
