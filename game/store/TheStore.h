#pragma once
// One noodle stall of the store street: hidden until the stall before it is bought, then bought
// coin by coin (or with a rewarded video) while the farmer stands at it, then serving its four
// customers one bowl a cycle from the shared store stock and piling the bills on its counter
// as coins until the farmer, or a thief, takes them.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Behaviour.h"
#include "game/core/SceneType.h"
#include "game/core/StoreData.h"

namespace nf {
class BoxCollider;
class Label;
class Sprite;
class TextMesh;
}  // namespace nf
class StaffStore;
class TheCustomer;

class TheStore : public nf::Behaviour {
 public:
  static constexpr int kCustomers = 4;
  static constexpr int limitCoinAmount = 60;
  static constexpr int kPopupFrames = 80;
  static constexpr int kAdFrames = 100;
  // "Prefabs/STORE/stall_{0}", model number 1 to 5.
  static std::string StallTemplate(int model);
  // Model number and keeper skin of a price level (clamped to 1..10).
  static int StallModelOfLevel(int level);
  static int KeeperSkinOfLevel(int level);
  // Seconds of one sale cycle; the first cycle waits longer.
  static float StepWait(int speedLevel, bool fast);

  // Set in the scene.
  int MyLevel = 1;
  int storeIndex = 0;
  bool NeedUnlockByAd = false;
  // In the stall's own space: 0 where new customers appear, 1 the head of the queue, 2 the
  // counter, 3 where customers leave.
  std::array<nf::Vec3, 4> WayPaths{};
  nf::Handle<nf::GameObject> lockGroup, priceGroup, iconCash, iconAds;
  nf::Handle<nf::Label> priceLabel;
  nf::Handle<nf::Sprite> circleFill;
  nf::Handle<nf::GameObject> Group3D, Store3D, bowl3D;
  nf::Handle<nf::TextMesh> storeLevelLabel, speedLevelLabel;
  nf::Handle<nf::Sprite> popUpCircleFill;
  nf::Handle<nf::GameObject> popUpCircleGroup, infoGroup;
  nf::Handle<StaffStore> staffStore;
  nf::Handle<nf::GameObject> speedUpParticle;

  // Run-time state.
  std::shared_ptr<StoreData> data;
  bool isUnlocked = false;
  bool IsActive = false;
  int unlockPrice = 0;
  int priceInit = 0;
  int storeLevel = 1;
  int speedLevel = 1;
  bool wasShowPopup = false;
  int countDownShowPopup = kPopupFrames;
  bool isUnlockingSE = false;
  std::vector<nf::Handle<TheCustomer>> CustomerList;
  int eatingIndex = 0;
  bool isFirstStart = true;
  // The coins lying on the counter, and the hidden ones kept for the next bills.
  std::vector<nf::Handle<nf::GameObject>> CoinList;
  std::deque<nf::Handle<nf::GameObject>> CoinListPool;
  float coinPosx = 0.f, coinPosz = 0.f, coinPosY = 0.f;
  int coinX = 0;
  int countCoin = 0;
  bool wasStolen = false;
  bool isSpeedUp = false;

  // Every frame the farmer stands at the stall; `isHoldTouch` while the player drags.
  void SetIsNearlyPlayer(bool isNear, bool isHoldTouch);
  void FarAway();
  void HideCirlceFill();
  // Empties the counter; the coins fly to `position` (world).
  void GetCoin(nf::Vec3 position);
  void UpdateStoreLevel();
  void UpdateSpeedLevel();
  void SpeedUp(bool value);
  void AdCallbackSuccess(bool success);

  // Thieves.
  void WasStolen();
  // The value of each coin a caught thief drops.
  int GetCurrentCoinPrice() const;
  void GetCoinBackFromThief(int dropAmount);

  // One sale's bill, taken from the store stock and laid on the counter.
  void CheckBill();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Listen();
  void OnUpdateGameLevel(int level);
  void OnSwitchScene(SceneType scene);
  void CheckLevel();
  void LoadInit();
  void LoadStall3D(int level);
  void ShowBought();
  void PayStep();
  void Unlock();
  void UnlockStore();
  void OpenSale();
  nf::Routine SaleSequence();
  float FirstWait() const;
  float OutOfStockWait() const;
  void GenerateCoin();
  void ResetCoinLayout();
  void UpdatePriceView();
  void RedrawPopupCircle();
  void StopUnlockingSE();
  void Save();

  nf::BoxCollider* touchArea_ = nullptr;
  // The customer still walking out: not part of the queue any more.
  nf::Handle<TheCustomer> leaving_;
  bool started_ = false;
};
