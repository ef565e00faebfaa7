// The title overlay and its settings panel, pressed through the scene.
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "game/characters/Player.h"
#include "game/store/PlayerStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class TitleScreenTest : public GameSceneFixture {};

TEST_F(TitleScreenTest, AFreshInstallShowsEveryOptionOn) {
  Launch();
  EXPECT_TRUE(Shown("Title"));
  EXPECT_FALSE(Shown("settingPanel"));
  ASSERT_TRUE(Press("settingButton"));
  EXPECT_EQ(SpriteOf("TitleButtonSound"), "popup_on");
  EXPECT_EQ(SpriteOf("TitleButtonBGM"), "popup_on");
  EXPECT_EQ(SpriteOf("TitleButtonVibrate"), "popup_on");
  EXPECT_EQ(SpriteOf("TitleButtonBatterySaver"), "popup_off");
  EXPECT_EQ(SpriteOf("TitleButtonHelp"), "popup_off");
}

TEST_F(TitleScreenTest, TogglesFlipTheirSettingAndLook) {
  Launch();
  ASSERT_TRUE(Press("settingButton"));
  device->ClearRequests();

  // Sound off: the click comes after the change, so it is not heard.
  ASSERT_TRUE(Press("TitleButtonSound"));
  EXPECT_TRUE(UserData::IsMute.Get());
  EXPECT_EQ(SpriteOf("TitleButtonSound"), "popup_off");
  EXPECT_EQ(PlayCount("Click"), 0);
  ASSERT_TRUE(Press("TitleButtonSound"));
  EXPECT_FALSE(UserData::IsMute.Get());
  EXPECT_EQ(SpriteOf("TitleButtonSound"), "popup_on");
  EXPECT_EQ(PlayCount("Click"), 1);
  // Not stored before the next pause.
  EXPECT_FALSE(store->HasKey("IS_MUTE_KEY"));

  // Music: stored at once.
  ASSERT_TRUE(Press("TitleButtonBGM"));
  EXPECT_TRUE(UserData::IsMuteBGM);
  EXPECT_TRUE(store->HasKey("IS_MUTE_BGM_KEY"));
  EXPECT_EQ(SpriteOf("TitleButtonBGM"), "popup_off");

  // Vibration: only turning it on vibrates.
  nf::Haptics::ClearRequests();
  ASSERT_TRUE(Press("TitleButtonVibrate"));
  EXPECT_FALSE(UserData::IsVibrate.Get());
  EXPECT_EQ(SpriteOf("TitleButtonVibrate"), "popup_off");
  EXPECT_EQ(nf::Haptics::TotalRequests(), 0u);
  ASSERT_TRUE(Press("TitleButtonVibrate"));
  EXPECT_TRUE(UserData::IsVibrate.Get());
  EXPECT_EQ(SpriteOf("TitleButtonVibrate"), "popup_on");
  ASSERT_EQ(nf::Haptics::Requests().size(), 1u);
  EXPECT_EQ(nf::Haptics::Requests()[0].kind, nf::Haptics::StandardVibration);

  // Battery saver: stored at once, and drawing drops to 30 frames a second while untouched.
  ASSERT_TRUE(Press("TitleButtonBatterySaver"));
  EXPECT_TRUE(UserData::IsBatterySaver);
  EXPECT_TRUE(store->HasKey("IS_BATTERY_SAVER_KEY"));
  EXPECT_EQ(SpriteOf("TitleButtonBatterySaver"), "popup_on");
  EXPECT_EQ(nf::Time::idleDrawRate(), 30);
  ASSERT_TRUE(Press("TitleButtonBatterySaver"));
  EXPECT_EQ(nf::Time::idleDrawRate(), 0);

  // Help only clicks.
  const int clicks = PlayCount("Click");
  ASSERT_TRUE(Press("TitleButtonHelp"));
  EXPECT_EQ(PlayCount("Click"), clicks + 1);
  EXPECT_EQ(SpriteOf("TitleButtonHelp"), "popup_off");
}

TEST_F(TitleScreenTest, ThePanelFreezesTheFarmerAndClosesAfterItsAnimation) {
  Launch();
  ASSERT_TRUE(Press("settingButton"));
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_TRUE(Player::Instance()->IsOtherPopUp);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Object("mainFrame").transform().localScale.x, 1.f);

  ASSERT_TRUE(Press("TitleButtonSettingClose"));
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  RunSeconds(0.15f);
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_LT(Object("mainFrame").transform().localScale.x, 1.f);
  RunSeconds(0.15f);
  EXPECT_FALSE(Shown("settingPanel"));

  // Opened again, it plays in from the start.
  ASSERT_TRUE(Press("settingButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_FLOAT_EQ(Object("mainFrame").transform().localScale.x, 1.f);
}

TEST_F(TitleScreenTest, InTheStoreThePanelFreezesTheStoreWalker) {
  UserData::TutorialIndex = 8;
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  ASSERT_TRUE(Press("settingButton"));
  auto* walker = Object("PlayerStore").GetComponent<PlayerStore>();
  EXPECT_TRUE(walker->IsOtherPopUp);
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  ASSERT_TRUE(Press("TitleButtonSettingClose"));
  EXPECT_FALSE(walker->IsOtherPopUp);
}

TEST_F(TitleScreenTest, PlayRemovesTheOverlayForGood) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  EXPECT_FALSE(Shown("Title"));
  EXPECT_FALSE(Object("settingButton").activeSelf());
  EXPECT_EQ(PlayCount("Click"), 1);
  EXPECT_EQ(gm->sceneType, GameManager::SceneType::Farm);
}

TEST_F(TitleScreenTest, DuringPlayTheCornerButtonOpensThePanelAndHelpShowsHowToPlay) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  ASSERT_TRUE(Press("hudSettingButton"));
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_TRUE(Player::Instance()->IsOtherPopUp);
  RunSeconds(0.5f);

  ASSERT_TRUE(Press("TitleButtonHelp"));
  EXPECT_TRUE(Shown("helpCard"));
  EXPECT_EQ(SpriteOf("TitleButtonHelp"), "popup_off");
  ASSERT_TRUE(Press("helpCardClose"));
  EXPECT_FALSE(Shown("helpCard"));
  EXPECT_TRUE(Shown("settingPanel"));

  // Closing with the card open takes the card too; the panel goes after its animation, though
  // the overlay that used to run it is gone.
  ASSERT_TRUE(Press("TitleButtonHelp"));
  ASSERT_TRUE(Press("TitleButtonSettingClose"));
  EXPECT_FALSE(Shown("helpCard"));
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  RunSeconds(0.4f);
  EXPECT_FALSE(Shown("settingPanel"));
  EXPECT_FALSE(Shown("Title"));
}

}  // namespace
}  // namespace flow::test
