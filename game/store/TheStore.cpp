#include "game/store/TheStore.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/ads/AdManager.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/Goods.h"
#include "game/core/Saturating.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/Celebration.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"
#include "game/store/StaffStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheCustomer.h"

namespace {

constexpr nf::Vec3 kBoughtTouchBox(5.f, 1.f, 5.f);
constexpr nf::Vec3 kLockedTouchBox(1.f, 1.f, 1.f);
// The queue steps this far toward the counter each cycle.
constexpr nf::Vec3 kQueueStep(-1.3f, 0.f, 0.f);
constexpr float kCounterYaw = -10.f;
constexpr float kLeaveYaw = -90.f;
constexpr float kLeaveTurn = 0.25f;
constexpr float kNextCustomerWait = 0.25f;
// Coins land in rows of five, three rows to a layer, beside the stall.
constexpr float kCoinRowOffsetX = 2.1f;
constexpr float kCoinPitch = 0.5f;
constexpr float kCoinLayerHeight = 0.3f;
constexpr float kCoinJumpPower = 2.f;
constexpr float kCoinJump = 0.25f;
constexpr float kCoinFlightStagger = 0.015f;
constexpr float kCoinCollectedScale = 0.25f;

void SetUIStatus(int status) {
  if (StoreManager* manager = StoreManager::Instance()) manager->isShowingUIStatus = status;
}

// Takes `portion` of a store count when the stock covers it; true when taken.
bool Take(SavedValue<int32_t>& stock, int portion) {
  const int have = stock;
  if (have < portion) return false;
  stock = have - portion;
  return true;
}

// A roll of 0..99 above `threshold`.
bool Roll(int threshold) { return nf::Random::Range(0, 100) > threshold; }

// How much of each good of a group one bowl takes: bigger portions at higher game and stall
// levels, now and then. Every roll is fresh; a topping's price does not depend on its portion.
int Portion(BillGroup group, int g, int s) {
  switch (group) {
    case BillGroup::Vegetables:
      if (g >= 12) {
        if (s >= 9 && Roll(90)) return 4;
        if (s >= 7 && Roll(70)) return 3;
        if (s >= 5 && Roll(50)) return 2;
      } else if (g >= 9) {
        if (s >= 7 && Roll(80)) return 3;
        if (s >= 5 && Roll(60)) return 2;
      } else if (g >= 6 && s >= 5 && Roll(70)) {
        return 2;
      }
      return 1;
    case BillGroup::Ranch:
      if (g >= 11) {
        if (s >= 8 && Roll(70)) return 3;
        if (s >= 5) return 2;
      } else if (g >= 7 && s >= 5 && Roll(70)) {
        return 2;
      }
      return 1;
    case BillGroup::Sea:
      if (g >= 13) {
        if (s >= 8 && Roll(70)) return 3;
        if (s >= 6) return 2;
      } else if (g >= 11 && s >= 6 && Roll(70)) {
        return 2;
      }
      return 1;
    default:
      // Noodles, cheese and butter: one unit each.
      return 1;
  }
}

}  // namespace

std::string TheStore::StallTemplate(int model) {
  return "Prefabs/STORE/stall_" + std::to_string(model);
}

int TheStore::StallModelOfLevel(int level) { return (std::clamp(level, 1, 10) + 1) / 2; }

int TheStore::KeeperSkinOfLevel(int level) { return (std::clamp(level, 1, 10) - 1) / 2; }

float TheStore::StepWait(int s, bool fast) {
  return (fast ? 0.8f : 1.2f) - 0.04f * static_cast<float>(s - 1);
}

// --- Lifecycle ----------------------------------------------------------------------------

void TheStore::Awake() { touchArea_ = gameObject().GetComponent<nf::BoxCollider>(); }

void TheStore::Start() {
  started_ = true;
  Listen();
  CheckLevel();
}

void TheStore::OnEnable() {
  if (!started_) return;
  Listen();
  if (!IsActive && !isUnlocked) CheckLevel();
  // Disabling ended the sale; it picks up with a fresh first wait.
  if (isUnlocked && !CustomerList.empty()) {
    isFirstStart = true;
    StartRoutine(SaleSequence());
  }
}

void TheStore::Listen() {
  UserData::OnUpdateGameLevel.Subscribe(this, &TheStore::OnUpdateGameLevel);
  UserData::OnWriteRecords.Subscribe(this, &TheStore::Save);
  if (AreaContext* ctx = AreaContext::Instance()) {
    ctx->OnSpeedUp.Subscribe(this, &TheStore::SpeedUp);
    ctx->OnSwitchScene.Subscribe(this, &TheStore::OnSwitchScene);
    SpeedUp(ctx->IsSpeedUp);
  }
}

void TheStore::OnDisable() {
  UserData::OnUpdateGameLevel.Unsubscribe(this, &TheStore::OnUpdateGameLevel);
  UserData::OnWriteRecords.Unsubscribe(this, &TheStore::Save);
  if (AreaContext* ctx = AreaContext::InstanceIfAny()) {
    ctx->OnSpeedUp.Unsubscribe(this, &TheStore::SpeedUp);
    ctx->OnSwitchScene.Unsubscribe(this, &TheStore::OnSwitchScene);
  }
  Save();
}

void TheStore::OnDestroy() {
  // The ad event is static: it outlives the stall.
  AdManager::RewardVideoComplete.Unsubscribe(this, &TheStore::AdCallbackSuccess);
}

void TheStore::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void TheStore::OnApplicationQuit() { Save(); }

void TheStore::Save() {
  if (IsActive && data) UserData::SaveStore(storeIndex, *data);
}

// --- Appearance and loading ---------------------------------------------------------------

void TheStore::OnUpdateGameLevel(int) {
  if (!IsActive && !isUnlocked) CheckLevel();
}

void TheStore::CheckLevel() {
  const int u = UserData::StoreUnlockedId;
  if (MyLevel > u + 2) {
    SetActive(lockGroup, false);
    if (touchArea_) touchArea_->SetEnabled(false);
  } else if (MyLevel == u + 2) {
    SetActive(lockGroup, true);
    if (touchArea_) touchArea_->SetEnabled(false);
  } else {
    SetActive(lockGroup, false);
    if (touchArea_) touchArea_->SetEnabled(true);
    IsActive = true;
    LoadInit();
  }
}

void TheStore::LoadInit() {
  // The record and the level labels.
  ResetCoinLayout();
  data = UserData::LoadStore(storeIndex, MyLevel < UserData::GameLevel);
  isUnlocked = data->storeStatus == 1;
  storeLevel = data->storeLevel;
  speedLevel = data->speedLevel;
  if (storeLevelLabel) storeLevelLabel->text = std::to_string(storeLevel);
  if (speedLevelLabel) speedLevelLabel->text = std::to_string(speedLevel);

  // A bought stall opens for sale with the coins it had on its counter.
  if (isUnlocked) {
    ShowBought();
    LoadStall3D(storeLevel);
    OpenSale();
    // A damaged record cannot pile more coins than a counter holds.
    data->coinCount = std::clamp(data->coinCount, 0, limitCoinAmount);
    for (int i = 0; i < data->coinCount; ++i) GenerateCoin();
    return;
  }

  // A locked stall shows what is left to pay.
  if (touchArea_) touchArea_->SetSize(kLockedTouchBox);
  priceInit = unlockPrice =
      Define::UNLOCK_NEW_STALL_PRICE.at(static_cast<size_t>(std::clamp(MyLevel, 1, 13) - 1));
  if (data->currentPrice < 0)
    data->currentPrice = priceInit;
  else
    unlockPrice = data->currentPrice;
  UpdatePriceView();
  SetActive(priceGroup, true);
  if (NeedUnlockByAd) {
    unlockPrice = priceInit = kAdFrames;
    UpdatePriceView();
    SetActive(iconCash, false);
    if (priceLabel) priceLabel->gameObject().SetActive(false);
    SetActive(iconAds, true);
  }
}

void TheStore::ShowBought() {
  SetActive(priceGroup, false);
  SetActive(Group3D, true);
  SetActive(speedUpParticle, isSpeedUp);
  if (touchArea_) touchArea_->SetSize(kBoughtTouchBox);
}

void TheStore::LoadStall3D(int level) {
  if (!Store3D) return;
  const std::vector<nf::Transform*> old = Store3D->transform().children();
  for (nf::Transform* child : old) scene().Destroy(child->gameObject());
  if (nf::GameObject* model =
          scene().Instantiate(StallTemplate(StallModelOfLevel(level)), &Store3D->transform())) {
    model->transform().SetLocalPosition(nf::Vec3(0.f));
    model->transform().SetLocalRotation(nf::Quat(1, 0, 0, 0));
  }
  if (staffStore) staffStore->UpdateSkin(KeeperSkinOfLevel(level));
}

void TheStore::UpdatePriceView() {
  if (circleFill && priceInit > 0)
    circleFill->arcDegrees =
        static_cast<float>(unlockPrice) * 360.f / static_cast<float>(priceInit);
  if (priceLabel) priceLabel->text = Define::ConvertCoinView(unlockPrice, 1);
}

// --- Buying -------------------------------------------------------------------------------

void TheStore::SetIsNearlyPlayer(bool, bool isHoldTouch) {
  if (!IsActive) return;
  if (!isUnlocked) {
    PayStep();
    return;
  }
  // The upgrade popup opens after the farmer has stood still here for a while.
  if (wasShowPopup || isHoldTouch) return;
  --countDownShowPopup;
  if (countDownShowPopup >= 0) {
    RedrawPopupCircle();
    SetActive(popUpCircleGroup, true);
    SetActive(infoGroup, false);
  } else {
    SetUIStatus(0);
  }
}

void TheStore::PayStep() {
  if (NeedUnlockByAd) {
    // A video stall counts the frames the farmer stands here.
    if (unlockPrice > 0) {
      if (!isUnlockingSE) PlaySE(AudioName::SE_UNLOCKING);
      isUnlockingSE = true;
      --unlockPrice;
    }
  } else {
    // Big steps while the rest and the balance allow them, then small ones, then single coins.
    const int coins = UserData::Coins;
    int step = priceInit / 100;
    if (unlockPrice < step || coins < step) {
      step = priceInit < 10000 ? 1 : priceInit / 10000;
      if (step > unlockPrice || step > coins) step = unlockPrice > 0 && coins > 0 ? 1 : 0;
    }
    if (step > 0) {
      CoinLedger::Add(-int64_t{step}, CoinSource::Purchase);
      unlockPrice -= step;
      if (!isUnlockingSE) PlaySE(AudioName::SE_UNLOCKING);
      isUnlockingSE = true;
    } else {
      StopUnlockingSE();
    }
  }

  // The tutorial's "stand at a stall" step is done.
  if (UserData::TutorialIndex == TutorialStep::StandAtNewStall) {
    UserData::TutorialIndex = TutorialStep::CollectTakings;
    PlaySE(AudioName::SE_CLICK_1);
  }

  // Paid in full: a coin stall opens, a video stall asks for its video.
  if (unlockPrice <= 0) {
    if (NeedUnlockByAd) {
      SetUIStatus(1);
      // A repeated ask keeps a single answer.
      AdManager::RewardVideoComplete.Unsubscribe(this, &TheStore::AdCallbackSuccess);
      AdManager::RewardVideoComplete.Subscribe(this, &TheStore::AdCallbackSuccess);
      if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardVideo();
      else
        AdCallbackSuccess(false);
    } else {
      Unlock();
    }
  }

  // What is left is remembered.
  if (data) data->currentPrice = unlockPrice;
  UpdatePriceView();
}

void TheStore::AdCallbackSuccess(bool success) {
  AdManager::RewardVideoComplete.Unsubscribe(this, &TheStore::AdCallbackSuccess);
  SetUIStatus(0);
  if (success && !isUnlocked) Unlock();
}

void TheStore::Unlock() {
  StopUnlockingSE();
  PlaySE(AudioName::POWERUPDRINK_POPUP);
  Celebration::At(scene(), transform().position());
  unlockPrice = 0;
  isUnlocked = true;
  SetUIStatus(2);
  data->currentPrice = 0;
  data->storeStatus = 1;
  UnlockStore();
  UserData::RequestSave();
  if (UserData::TutorialIndex == TutorialStep::BuyStall)
    UserData::TutorialIndex = TutorialStep::UpgradeStall;
  else
    wasShowPopup = true;
}

void TheStore::UnlockStore() {
  // The next stalls come into reach; stalls 2 and 7 open two at once.
  if (UserData::StoreUnlockedId < MyLevel)
    UserData::StoreUnlockedId = MyLevel == 2 || MyLevel == 7 ? MyLevel + 1 : MyLevel;
  if (AreaContext* ctx = AreaContext::Instance(); ctx && ctx->IsSpeedUp) SpeedUp(true);
  // One level per stall, with the news of what it opens.
  const int level = UserData::GameLevel + 1;
  UserData::GameLevel = level;
  if (AreaContext* ctx = AreaContext::Instance()) ctx->OnStallLevelUp.Raise(level);
  ShowBought();
  LoadStall3D(1);
  Save();
  OpenSale();
}

void TheStore::FarAway() {
  StopUnlockingSE();
  wasShowPopup = false;
  HideCirlceFill();
  // A video stall starts its count again; a coin stall keeps what was paid.
  if (NeedUnlockByAd && !isUnlocked) {
    unlockPrice = kAdFrames;
    UpdatePriceView();
  }
}

void TheStore::StopUnlockingSE() {
  if (isUnlockingSE) StopSE(AudioName::SE_UNLOCKING);
  isUnlockingSE = false;
}

void TheStore::HideCirlceFill() {
  countDownShowPopup = kPopupFrames;
  RedrawPopupCircle();
  SetActive(popUpCircleGroup, false);
  SetActive(infoGroup, true);
}

void TheStore::RedrawPopupCircle() {
  if (popUpCircleFill)
    popUpCircleFill->arcDegrees =
        static_cast<float>(countDownShowPopup) * 360.f / static_cast<float>(kPopupFrames);
}

// --- Upgrades, speed-up, area -------------------------------------------------------------

void TheStore::UpdateStoreLevel() {
  if (!data) return;
  storeLevel += 1;
  data->storeLevel = storeLevel;
  Save();
  if (storeLevelLabel) storeLevelLabel->text = std::to_string(storeLevel);
  LoadStall3D(storeLevel);
}

void TheStore::UpdateSpeedLevel() {
  if (!data) return;
  speedLevel += 1;
  data->speedLevel = speedLevel;
  Save();
  if (speedLevelLabel) speedLevelLabel->text = std::to_string(speedLevel);
}

void TheStore::SpeedUp(bool value) {
  isSpeedUp = value;
  // Only a bought stall sells faster; one bought during a speed-up shows it then.
  SetActive(speedUpParticle, value && isUnlocked);
}

void TheStore::OnSwitchScene(SceneType scene) {
  if (IsActive && isUnlocked) SetActive(Group3D, scene == SceneType::Store);
}

// --- Sales --------------------------------------------------------------------------------

void TheStore::OpenSale() {
  StoreManager* manager = StoreManager::Instance();
  for (int i = 0; i < kCustomers; ++i) {
    nf::GameObject* obj =
        manager ? scene().Instantiate(manager->theCustomerBase, &transform()) : nullptr;
    TheCustomer* customer = obj ? obj->GetComponent<TheCustomer>() : nullptr;
    if (!customer) continue;
    obj->name = "CustomerList[" + std::to_string(i) + "]";
    obj->transform().SetLocalPosition(WayPaths[1] + nf::Vec3(static_cast<float>(i), 0, 0));
    obj->SetActive(i < kCustomers - 1);
    CustomerList.emplace_back(customer);
  }
  if (CustomerList.size() != kCustomers) return;
  isFirstStart = true;
  StartRoutine(SaleSequence());
}

float TheStore::FirstWait() const {
  if (isSpeedUp) return 0.5f;
  return static_cast<float>(nf::Random::Range(2, 4)) - 0.1f * static_cast<float>(speedLevel - 1);
}

float TheStore::OutOfStockWait() const {
  return (isSpeedUp ? 2.5f : 3.5f) - 0.2f * static_cast<float>(speedLevel - 1);
}

nf::Routine TheStore::SaleSequence() {
  if (isFirstStart) {
    co_await nf::Wait(FirstWait());
    isFirstStart = false;
  }
  while (true) {
    // Nothing to cook with: every stall waits for the next delivery.
    if (UserData::VatMiCuaHang <= 0) {
      if (UserData::GameLevel > 1)
        if (StoreManager* manager = StoreManager::Instance()) manager->ShowPopupOutOfVegetable();
      co_await nf::Wait(OutOfStockWait());
      continue;
    }

    // The next customer steps up to the counter; the queue moves up behind.
    SetActive(bowl3D, true);
    nf::Handle<TheCustomer> eater = CustomerList[static_cast<size_t>(eatingIndex)];
    if (!eater) co_return;
    {
      const float walk = isSpeedUp ? 0.5f : 1.f;
      eater->WalkAndEat(walk, 0);
      nf::Tween::MoveLocal(eater->gameObject(), WayPaths[2], walk);
      nf::Tween::RotateLocal(eater->gameObject(), nf::EulerDegrees(0, kCounterYaw, 0), 1.5f * walk);
    }
    for (const auto& c : CustomerList) {
      if (!c || c == eater || c == leaving_ || !c->gameObject().activeSelf()) continue;
      c->Walk(0.75f, 0.25f);
      nf::Tween::MoveLocal(c->gameObject(), c->transform().localPosition() + kQueueStep, 0.75f)
          ->SetDelay(0.25f);
    }

    // The bowl passes to the customer.
    co_await nf::Wait(StepWait(speedLevel, isSpeedUp));
    SetActive(bowl3D, false);

    // Whoever left comes back at the end of the queue.
    co_await nf::Wait(StepWait(speedLevel, isSpeedUp));
    for (const auto& c : CustomerList) {
      if (!c || c->gameObject().activeSelf()) continue;
      c->gameObject().SetActive(true);
      c->transform().SetLocalPosition(WayPaths[0]);
      c->Walk(1.f, 0.f);
      nf::Tween::MoveLocal(c->gameObject(), WayPaths[0] + kQueueStep, 1.f);
    }

    // The customer pays and walks off.
    co_await nf::Wait(StepWait(speedLevel, isSpeedUp));
    if (!eater) co_return;
    CheckBill();
    {
      const float walk = isSpeedUp ? 0.5f : 1.f;
      nf::Tween::MoveLocal(eater->gameObject(), WayPaths[3], walk);
      nf::Tween::RotateLocal(eater->gameObject(), nf::EulerDegrees(0, kLeaveYaw, 0), kLeaveTurn);
      eater->GoOutAndHide(walk);
      leaving_ = eater;
    }

    co_await nf::Wait(kNextCustomerWait);
    eatingIndex = (eatingIndex + 1) % kCustomers;
  }
}

void TheStore::CheckBill() {
  const int g = UserData::GameLevel;
  const int s = storeLevel;
  int bill = g + s + 10;

  // Group by group in bill order, each good of a group in the table's order; the noodles come
  // first (another stall may have taken the last unit since the cycle began).
  for (BillGroup group : {BillGroup::Noodles, BillGroup::Vegetables, BillGroup::Ranch,
                          BillGroup::Dairy, BillGroup::Sea}) {
    const int portion = Portion(group, g, s);
    for (const Good& good : Goods::All())
      if (good.bill == group && Take(*good.store, portion) && good.billPrice)
        bill += g + s + *good.billPrice;
  }

  // A full counter still takes the money, just not another coin.
  if (!data) return;
  data->coinGet = SaturatingAdd(data->coinGet, bill);
  if (data->coinCount < limitCoinAmount) {
    data->coinCount += 1;
    GenerateCoin();
  }
}

// --- Coins on the counter -----------------------------------------------------------------

void TheStore::ResetCoinLayout() {
  const nf::Vec3 at = transform().position();
  coinPosY = 0.f;
  countCoin = 0;
  coinX = 0;
  coinPosx = at.x + kCoinRowOffsetX;
  coinPosz = at.z;
}

void TheStore::GenerateCoin() {
  nf::GameObject* coin = nullptr;
  // Collected coins are laid out again before new ones are made.
  while (!coin && !CoinListPool.empty()) {
    coin = CoinListPool.front().Get();
    CoinListPool.pop_front();
  }
  if (!coin) {
    AreaContext* ctx = AreaContext::Instance();
    if (ctx && !ctx->Cash3D.empty()) coin = scene().Instantiate(ctx->Cash3D, transform().parent());
  }
  if (coin) {
    nf::Tween::KillAll(*coin);
    coin->SetActive(true);
    coin->transform().SetLocalScale(nf::Vec3(1.f));
    coin->transform().SetPosition(transform().position() + nf::Vec3(0, coinPosY, 0));
    coin->transform().SetEulerAngles(nf::Vec3(0, nf::Random::Cosmetic().Range(-5.f, 5.f), 0));
    CoinList.emplace_back(coin);
    nf::Tween::Jump(*coin,
                    nf::Vec3(coinPosx + kCoinPitch * static_cast<float>(coinX), coinPosY, coinPosz),
                    kCoinJumpPower, 1, kCoinJump);
  }
  countCoin += 1;
  coinX += 1;
  const nf::Vec3 at = transform().position();
  if (countCoin % 15 == 0) {
    coinX = 0;
    coinPosz = at.z;
    coinPosY += kCoinLayerHeight;
    coinPosx = at.x + kCoinRowOffsetX;
  } else if (countCoin % 5 == 0) {
    coinX = 0;
    coinPosz += 1.f;
    coinPosx = at.x + kCoinRowOffsetX;
  }
}

void TheStore::GetCoin(nf::Vec3 position) {
  if (countCoin <= 0) {
    if (MyLevel == 1 && UserData::TutorialIndex == TutorialStep::CollectTakings)
      UserData::TutorialIndex = TutorialStep::UseBarnWindow;
    return;
  }
  if (!wasStolen) PlaySE(AudioName::SE_MIXKIT_1);
  ResetCoinLayout();

  // Every other coin flies to the collector, one after another; the rest vanish at once.
  float delay = 0.f;
  for (size_t i = CoinList.size(); i-- > 0;) {
    nf::GameObject* coin = CoinList[i].Get();
    if (!coin) continue;
    if (coin->activeSelf() && !wasStolen) {
      if (i % 2 == 1) {
        coin->SetActive(false);
      } else {
        nf::Tween::KillAll(*coin);
        nf::Tween::Jump(*coin, position, kCoinJumpPower, 1, kCoinJump)
            ->SetDelay(delay)
            ->OnComplete([h = nf::Handle<nf::GameObject>(coin)] {
              if (h) h->SetActive(false);
            });
        nf::Tween::Scale(*coin, nf::Vec3(kCoinCollectedScale), kCoinJump)->SetDelay(delay);
        delay += kCoinFlightStagger;
      }
    } else {
      coin->SetActive(false);
    }
    // Every coin goes back for the next bills, hidden ones included.
    if (static_cast<int>(CoinListPool.size()) < limitCoinAmount)
      CoinListPool.emplace_back(coin);
    else
      scene().Destroy(*coin);
  }
  CoinList.clear();

  if (!wasStolen && data) {
    CoinLedger::Add(data->coinGet, CoinSource::Collection);
    CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  }
  if (data) {
    data->coinGet = 0;
    data->coinCount = 0;
  }
  if (UserData::TutorialIndex == TutorialStep::CollectTakings)
    UserData::TutorialIndex = TutorialStep::UseBarnWindow;
  wasStolen = false;
}

void TheStore::WasStolen() {
  wasStolen = true;
  for (const auto& coin : CoinList)
    if (coin) coin->SetActive(false);
}

int TheStore::GetCurrentCoinPrice() const {
  // A thief drops countCoin - 15 coins; with none to drop there is no price to split.
  const int dropped = countCoin - 15;
  return dropped > 0 && data ? data->coinGet / dropped : 0;
}

void TheStore::GetCoinBackFromThief(int dropAmount) {
  if (countCoin == 0) return;
  const size_t shown =
      CoinList.size() - std::min(CoinList.size(), static_cast<size_t>(std::max(0, dropAmount)));
  for (size_t i = 0; i < shown; ++i)
    if (CoinList[i]) CoinList[i]->SetActive(true);
  wasStolen = false;
}
