/*
 * Turns a plot that waits for a game level into a bought field with its lands. CheckLevel keeps it
 * locked below MyLevel, then LoadInit reads the saved record and shows either the ground with its
 * lands or the price spot. SetIsNearlyPlayer takes the price in small steps; the last one marks
 * the record bought and calls UnlockField, which opens the ground and generates the lands. The
 * events joined in Listen and left in OnDisable bring level rises, speed-ups and save requests.
 */
#include "game/farm/TheField.h"

#include "engine/physics/BoxCollider.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/core/Goods.h"
#include "game/core/PrefsUtility.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/farm/TheFieldGroupStatus.h"
#include "game/farm/TheLand.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/Celebration.h"
#include "game/presentation/SEManager.h"

namespace {

constexpr float kOpenTween = 0.5f;
// The coin sound stops this long after the last payment, once the farmer has walked away.
constexpr float kUnlockingSoundTail = 0.25f;
// Until it is bought, the field reacts only close to its price spot.
constexpr nf::Vec3 kLockedVolume(0.75f, 0.75f, 0.75f);

bool IsAnimal(FieldType kind) { return Goods::Of(kind).group == GoodGroup::Ranch; }
bool IsSea(FieldType kind) { return Goods::Of(kind).group == GoodGroup::Sea; }

}  // namespace

void TheField::Awake() {
  volume_ = gameObject().GetComponent<nf::BoxCollider>();
  // Remembered before LoadInit can shrink the volume; UnlockField puts this size back.
  if (volume_) sceneVolumeSize_ = volume_->size();
}

void TheField::OnEnable() {
  // On creation Start does the listening itself, so subscribing here as well would do it twice.
  if (!started_) return;
  Listen();
  // The level may have risen while the area was off screen.
  if (!IsActive && !isUnlocked) CheckLevel(false);
  ShowSpeedUp();
}

void TheField::Start() {
  started_ = true;
  Listen();
  CheckLevel(true);
}

void TheField::Listen() {
  UserData::OnUpdateGameLevel.Subscribe(this, &TheField::OnUpdateGameLevel);
  UserData::OnWriteRecords.Subscribe(this, &TheField::SaveAll);
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSpeedUp.Subscribe(this, &TheField::OnSpeedUp);
    // A speed-up may have begun or ended while this field was not listening, so the current state
    // is read directly.
    isSpeedUp = ctx->IsSpeedUp;
  }
}

void TheField::OnDisable() {
  UserData::OnUpdateGameLevel.Unsubscribe(this, &TheField::OnUpdateGameLevel);
  UserData::OnWriteRecords.Unsubscribe(this, &TheField::SaveAll);
  if (AreaContext* ctx = AreaContext::InstanceIfAny())
    ctx->OnSpeedUp.Unsubscribe(this, &TheField::OnSpeedUp);
  SaveAll();
}

void TheField::OnApplicationPause(bool paused) {
  if (paused) SaveAll();
}

void TheField::OnApplicationQuit() { SaveAll(); }

void TheField::SaveAll() {
  // Below its level a field has loaded no record, so there is nothing to write.
  if (!IsActive || !data) return;
  UserData::SaveField(dataKey, *data);
  for (const auto& land : LandList)
    if (land) land->SaveLand();
}

void TheField::OnUpdateGameLevel(int) {
  if (!IsActive && !isUnlocked) CheckLevel(false);
}

// With MyLevel 5, level 3 hides both the lock and the group's info, level 4 shows them as coming
// next, and level 5 opens the field.
void TheField::CheckLevel(bool onCreation) {
  const int level = UserData::GameLevel;
  if (level >= MyLevel) {
    if (volume_ && !onCreation) volume_->SetEnabled(true);
    SetActive(lockGroup, false);
    IsActive = true;
    // Later callers check IsActive first, as a second load would generate the lands again on top
    // of the old ones.
    LoadInit();
    return;
  }
  const bool near = level + 1 >= MyLevel;
  if (theFieldGroupStatus) theFieldGroupStatus->ShowFieldInfo(near);
  SetActive(lockGroup, near);
  if (volume_) volume_->SetEnabled(false);
}

void TheField::LoadInit() {
  // The field's index ends the key, so fields of one kind keep separate records: index 2 gives the
  // kind's name followed by "_2".
  dataKey = std::string(FieldTypeName(fieldType)) + "_" + std::to_string(fieldIndex);
  const bool oneLand = Goods::Of(fieldType).RipensBySelf();
  data = oneLand ? UserData::LoadFieldRanch(dataKey) : UserData::LoadField(dataKey);
  landAmount = data->landAmount;

  // Status 1 means bought; any other value leaves the field up for sale.
  if (data->fieldStatus == 1) {
    isUnlocked = true;
    SetActive(priceGroup, false);
    if (IsSea(fieldType)) {
      // Sea fields alternate between two views: indexes 0 and 2 show the first, 1 and 3 the
      // second.
      SetActive(seaView[static_cast<size_t>(fieldIndex % 2)], true);
    } else {
      SetActive(landView, true);
      if (IsAnimal(fieldType)) PlaceAnimal();
    }
    ShowSpeedUp();
    GenerateLand(landAmount, false);
  } else {
    if (volume_) volume_->SetSize(kLockedVolume);
    priceInit = PriceOfLevel(MyLevel);
    // A part-paid field stays part-paid.
    if (data->currentPrice >= 0) {
      unlockPrice = data->currentPrice;
    } else {
      // A negative saved price means that none has been set yet, so the full price is stored as
      // the amount left.
      unlockPrice = priceInit;
      data->currentPrice = priceInit;
    }
    UpdatePriceView();
    SetActive(priceGroup, true);
    SetActive(landView, false);
  }
  if (theFieldGroupStatus) theFieldGroupStatus->ShowFieldInfo(true);
}

void TheField::UpdatePriceView() {
  // The ring shows the share still to pay: 50 left of 200 gives 90 degrees. A price of zero gives
  // an empty ring instead of a division by zero.
  if (circleFill)
    circleFill->arcDegrees =
        priceInit > 0 ? static_cast<float>(unlockPrice) * 360.f / static_cast<float>(priceInit)
                      : 0.f;
  if (priceLabel) priceLabel->text = Define::ConvertCoinView(unlockPrice, 1);
}

// Each call is one payment step, and the argument plays no part. The level and purchase test comes
// first because data is null until LoadInit has run.
void TheField::SetIsNearlyPlayer(bool) {
  if (!IsActive || isUnlocked) return;

  // Pay L coins a step while both the rest and the balance allow it, else a single coin.
  const int level = UserData::GameLevel;
  const int coins = UserData::Coins;
  int paid = 0;
  // At level 5 with 12 left and coins to spare, the steps are 5, 5, 1 and 1, so the price ends
  // exactly at zero and is never overpaid.
  if (unlockPrice >= level && coins >= level)
    paid = level;
  else if (unlockPrice >= 1 && coins >= 1)
    paid = 1;
  if (paid > 0) {
    unlockPrice -= paid;
    CoinLedger::Add(-int64_t{paid}, CoinSource::Purchase);
    // Started on the first paid step only, or every step would restart the sound.
    if (!isUnlockingSE) PlaySE(AudioName::SE_UNLOCKING);
    isUnlockingSE = true;
  } else {
    StopUnlockingSE();
  }

  // Bought.
  if (unlockPrice <= 0) {
    unlockPrice = 0;
    isUnlocked = true;
    StopSE(AudioName::SE_UNLOCKING);
    PlaySE(AudioName::ITEM_UNLOCK);
    Celebration::At(scene(), transform().position());
    data->currentPrice = 0;
    // Must be set before UnlockField, which saves the record; otherwise the field would be stored
    // as unsold.
    data->fieldStatus = 1;
    UnlockField();
    // Written before the new kind is announced, because StoreOfFarm rereads this flag to rebuild
    // its board.
    PrefsUtility::Store().SetInt(UserData::FruitUnlockedKey(fieldType), 1);
    UserData::UnlockNewField(static_cast<int32_t>(fieldType));
    UserData::RequestSave();
    if (UserData::TutorialIndex == TutorialStep::BuyField)
      UserData::TutorialIndex = TutorialStep::HarvestWheat;
    else if (UserData::TutorialIndex == TutorialStep::CollectNoodles)
      UserData::TutorialIndex = TutorialStep::StockBarn;
  }

  // Keep what is left, and let the coin sound die out once the payments stop.
  data->currentPrice = unlockPrice;
  UpdatePriceView();
  // Drops the stop still pending from the previous step, so payments less than 0.25 s apart keep
  // the sound going.
  StopAllRoutines();
  DelayMethod(this, kUnlockingSoundTail, [this] { StopUnlockingSE(); });
}

void TheField::StopUnlockingSE() {
  StopSE(AudioName::SE_UNLOCKING);
  isUnlockingSE = false;
}

nf::GameObject* TheField::Ground() const {
  return IsSea(fieldType) ? seaView[static_cast<size_t>(fieldIndex % 2)].Get() : landView.Get();
}

void TheField::UnlockField() {
  ShowSpeedUp();
  SetActive(priceGroup, false);
  // The whole field is within reach again, not only its price spot.
  if (volume_) volume_->SetSize(sceneVolumeSize_);
  if (nf::GameObject* ground = Ground()) {
    const float pen = Goods::Of(fieldType).penDepth;
    // Starts with no width or depth, so the tween spreads the ground out from its centre.
    ground->transform().SetLocalScale(nf::Vec3(0, 1, 0));
    ground->SetActive(true);
    // A kind with a penDepth above zero gets a ground that deep; the others get 3 by 3.
    nf::Tween::Scale(*ground, nf::Vec3(3, 1, pen > 0.f ? pen : 3.f), kOpenTween);
  }
  if (IsAnimal(fieldType)) PlaceAnimal();
  GenerateLand(landAmount, true);
  UserData::SaveField(dataKey, *data);
}

void TheField::PlaceAnimal() {
  scene().Instantiate(std::string(Goods::Of(fieldType).animalTemplate), &transform());
}

void TheField::GenerateLand(int amount, bool showAnimation) {
  // Read before any land is added, so the new lands can't change the step they are brought to.
  const LandStatus groupStatus =
      theFieldGroupStatus ? theFieldGroupStatus->GetLandStatusWithPlayer() : LandStatus::None;
  for (int i = 0; i < amount; ++i) {
    nf::GameObject* obj = scene().Instantiate(kLandTemplate, &transform());
    TheLand* land = obj ? obj->GetComponent<TheLand>() : nullptr;
    if (!land) return;
    // Several lands fill rows of three around the centre: i = 0 stands at (-1, -1) and i = 5 at x
    // = 2 - 1 = 1, z = 1 - 1 = 0. A single land sits in the middle.
    obj->transform().SetLocalPosition(
        amount == 1 ? nf::Vec3(0.f)
                    : nf::Vec3(static_cast<float>(i % 3 - 1), 0.f, static_cast<float>(i / 3 - 1)));
    land->ShowLand(dataKey, i, fieldType);
    if (showAnimation) {
      // Brought to the group's step, quietly: the purchase is not the farmer's work.
      if (groupStatus == LandStatus::HaveSeed || groupStatus == LandStatus::GrowUp)
        land->Seeding(true);
      // Water comes after the seeding above, so a land joining a grown group goes through both
      // steps in order.
      if (groupStatus == LandStatus::GrowUp) land->ReceiveWater(true);
      if (theFieldGroupStatus) theFieldGroupStatus->AddMoreLand(*land);
    } else {
      land->NoAnim();
    }
    // SaveAll goes through this list, so a land left out of it would not be saved.
    LandList.emplace_back(land);
  }
}

void TheField::OnSpeedUp(bool value) {
  isSpeedUp = value;
  ShowSpeedUp();
}

void TheField::ShowSpeedUp() {
  // A field still for sale shows no effect; UnlockField calls this again to catch up with a
  // speed-up already running.
  if (isUnlocked) SetActive(speedUpEffect, isSpeedUp);
}

// The group answers for the field. Where WorksLands is false the status is None, and the three
// checks below do nothing.
LandStatus TheField::GetLandStatus() const {
  return WorksLands() ? theFieldGroupStatus->GetLandStatus() : LandStatus::None;
}

void TheField::CheckSeedingALL() {
  if (WorksLands()) theFieldGroupStatus->CheckNeedSeedingAllRest();
}

void TheField::CheckGrowUpALL() {
  if (WorksLands()) theFieldGroupStatus->CheckNeedGrowUpAllReset();
}

void TheField::CheckClearALL() {
  if (WorksLands()) theFieldGroupStatus->CheckNeedClearAllRest();
}
