// The title overlay and its settings panel, pressed through the scene.
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/Language.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/Player.h"
#include "game/core/Define.h"
#include "game/store/PlayerStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class TitleScreenTest : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    nf::Language::Override("");
    nf::Language::Prefer("");
  }
  // A finger's tap at the middle of the button as the window shows it.
  void Tap(const std::string& name) {
    scene->Service<nf::UiSystem>();
    const auto c = Object(name).GetComponent<nf::RectTransform>()->WindowCorners(540, 960);
    const nf::Vec2 at = (c[0] + c[2]) * 0.5f;
    Touch(nf::TouchEvent::Type::Down, at);
    Run(1);
    Touch(nf::TouchEvent::Type::Up, at);
    Run(1);
  }
  // The language row's caption.
  std::string Chosen() {
    auto& row = *Object("TitleButtonLanguage").GetComponent<nf::RectTransform>();
    return Child(row, "Text").GetComponent<nf::Label>()->text;
  }
  // The game started again on the same saved game, its settings open on the title.
  void Restart() {
    Launch();
    RunSeconds(2.5f);  // the loading cover gone
    Tap("settingButton");
    RunSeconds(0.5f);
  }
};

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
  EXPECT_FLOAT_EQ(Object("mainFrame").transform().localScale().x, 1.f);

  ASSERT_TRUE(Press("TitleButtonSettingClose"));
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  RunSeconds(0.15f);
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_LT(Object("mainFrame").transform().localScale().x, 1.f);
  RunSeconds(0.15f);
  EXPECT_FALSE(Shown("settingPanel"));

  // Opened again, it plays in from the start.
  ASSERT_TRUE(Press("settingButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("settingPanel"));
  EXPECT_FLOAT_EQ(Object("mainFrame").transform().localScale().x, 1.f);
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

// The language row names the chosen set in its own words and moves on with each tap; the choice is
// stored at once and is the next start's text set, until --lang, which still wins.
TEST_F(TitleScreenTest, TheLanguageChosenInTheSettingsIsTheNextStartsTextSet) {
  Restart();
  const std::string device = Define::IsJapanese() ? "日本語" : "中文";
  EXPECT_EQ(Chosen(), device) << "nothing chosen: the device's set";
  EXPECT_FALSE(Shown("languageNotice"));
  for (int taps = 0; taps < 3 && Chosen() != "日本語"; ++taps) Tap("TitleButtonLanguage");
  ASSERT_EQ(Chosen(), "日本語");
  EXPECT_EQ(store->GetInt("LANGUAGE_KEY", 0), 2);
  EXPECT_EQ(Shown("languageNotice"), device != "日本語");

  Restart();
  EXPECT_EQ(TextOf("settingTitle"), "設定");
  EXPECT_EQ(TextOf("gameLevelText"), "ゲームLv.1");
  EXPECT_FALSE(Shown("languageNotice"));
  Tap("TitleButtonLanguage");
  EXPECT_EQ(Chosen(), "English");
  EXPECT_TRUE(Shown("languageNotice"));
  EXPECT_EQ(TextOf("settingTitle"), "設定") << "the texts on screen stay until the next start";

  Restart();
  EXPECT_EQ(TextOf("settingTitle"), "Settings");
  Tap("TitleButtonLanguage");
  EXPECT_EQ(Chosen(), "中文");
  EXPECT_EQ(store->GetInt("LANGUAGE_KEY", 0), 1);

  nf::Language::Override("ja");
  Restart();
  EXPECT_EQ(TextOf("settingTitle"), "設定") << "--lang wins over the choice";
  nf::Language::Override("");
  Restart();
  EXPECT_EQ(TextOf("settingTitle"), "设置");
}

}  // namespace
}  // namespace flow::test
