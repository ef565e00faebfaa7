#pragma once
// The game scene for the street's rewards, past its launch cover: the device clock moves with
// the frames as in a headless run (the house ads' waits read it), and the player walks the
// store walker onto what he wants to touch.
#include <string>

#include "engine/device/Clock.h"
#include "engine/services/HouseAdMediation.h"
#include "game/core/AreaContext.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxManager.h"
#include "game/rewards/OfflineRewardManager.h"
#include "game/store/PlayerStore.h"
#include "game/store/TheSecurity.h"
#include "tests/rewards/RewardsFixture.h"

namespace rewards::test {

class StreetFixture : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    Settle();
  }
  // A player past the tutorials.
  static void Settle() {
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
  }
  // A new install: the scene goes (saving into the old store), a fresh store comes in.
  void FreshInstall() {
    scene.reset();
    UserData::ResetForTests();
    store = std::make_shared<nf::MemoryKeyValueStore>();
    UserData::Install(store);
    Settle();
  }
  void Frame() override {
    RewardsFixture::Frame();
    nf::Clock::Advance(1.0 / 60.0);
  }

  // The scene launched, under its cover, with the handles the tests read.
  void Open() {
    Launch();
    walker = scene->FindObjectOfType<PlayerStore>(true);
    gifts = scene->FindObjectOfType<GiftBoxManager>(true);
    offline = scene->FindObjectOfType<OfflineRewardManager>(true);
    guard = scene->FindObjectOfType<TheSecurity>(true);
  }
  // Past the cover and the title.
  void Start() {
    Open();
    RunSeconds(OfflineRewardManager::kCoverSeconds + 0.1f);
    ASSERT_TRUE(Press("TitleButtonPlay"));
  }
  // An area button pressed, and the interstitial it may bring closed as soon as it lets.
  void SwitchTo(SceneType area) {
    ASSERT_NE(gm, nullptr);
    if (area == SceneType::Store)
      gm->OnButtonStoreClick();
    else
      gm->OnButtonFarmClick();
    Run(2);
    if (Shown(nf::HouseAdMediation::InterstitialName)) {
      RunSeconds(6.f);
      ASSERT_TRUE(Press(nf::HouseAdMediation::InterstitialCloseName));
      Run(2);
    }
    ASSERT_EQ(gm->sceneType, area);
  }
  void EnterStore() { SwitchTo(SceneType::Store); }
  void LeaveStore() { SwitchTo(SceneType::Farm); }
  bool BoxShown() const { return gifts->giftBox->gameObject().activeSelf(); }
  // The walker steps onto the box and stays until it has opened.
  void TouchBox() {
    nf::Vec3 at = gifts->giftBox->transform().position();
    at.y = 0.f;
    walker->transform().SetPosition(at);
    RunSeconds(GiftBox::kShrink + 0.1f);
  }
  // The popup of the next box, showing the offer asked for.
  void OpenOffer(bool guardOffer) {
    EnterStore();
    ASSERT_TRUE(BoxShown());
    TouchBox();
    ASSERT_TRUE(Shown("giftPopupUI"));
    // Which offer comes is a draw; the test takes the one it studies.
    gifts->isCallSecurity = guardOffer;
  }
  // A rewarded video played `seconds` and closed.
  void WatchVideo(float seconds) {
    ASSERT_TRUE(Press("giftButtonOK"));
    RunSeconds(1.f);
    ASSERT_TRUE(Shown(nf::HouseAdMediation::RewardedName));
    RunSeconds(seconds);
    ASSERT_TRUE(Press(nf::HouseAdMediation::RewardedCloseName));
    Run(2);
  }

  PlayerStore* walker = nullptr;
  GiftBoxManager* gifts = nullptr;
  OfflineRewardManager* offline = nullptr;
  TheSecurity* guard = nullptr;
};

}  // namespace rewards::test
