// The level on the HUD and what follows a stall's purchase: the notice of a newly opened area,
// the level-up popup with its bonus and icon, and the collect button that pays it.
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Player.h"
#include "game/core/Define.h"
#include "tests/rewards/RewardsFixture.h"

namespace rewards::test {
namespace {

using LevelUpTest = RewardsFixture;

TEST_F(LevelUpTest, ReachingTheRanchShowsItsNoticeFirstAndTheBonusPopupOnOk) {
  // The unlock raises the level by one, so starting at 6 reaches 7, where the ranch opens.
  UserData::GameLevel = 6;
  Launch();
  UnlockStall();

  EXPECT_TRUE(Shown("areaStatusNotify"));
  EXPECT_FALSE(Shown("levelUpManager"));
  EXPECT_EQ(TextOf("titleText"), "新区域");
  EXPECT_EQ(TextOf("messageText"), "牧场区域已解锁！");
  // This notice opens without the sound that a lock notice plays.
  EXPECT_EQ(PlayCount("buble04"), 0);
  EXPECT_TRUE(Player::Instance()->IsOtherPopUp);
  EXPECT_FALSE(Shown("lockIconRanch"));
  EXPECT_EQ(TextOf("gameLevelText"), "游戏等级.7");

  ASSERT_TRUE(Press("ButtonOK"));
  // The sounds tell which way OK went: after a level-up it plays the popup's sound in place of the
  // click.
  EXPECT_EQ(PlayCount("powerupdrink_popup"), 1);
  EXPECT_EQ(PlayCount("Click"), 0);
  EXPECT_FALSE(Shown("areaStatusNotify"));
  EXPECT_FALSE(Player::Instance()->IsOtherPopUp);
  ASSERT_TRUE(Shown("levelUpManager"));
  EXPECT_TRUE(gm->isShowingLevelUpPopUp);
  EXPECT_EQ(TextOf("bonusCoinLabel"), "+5k");
  EXPECT_EQ(SpriteOf("newVegetableIcon"), "ranch_4");
  EXPECT_TRUE(Shown("newVegetableIcon"));
  EXPECT_FALSE(Shown("iconStage10"));
  EXPECT_EQ(TextOf("textLevelUp"), "升级啦！");

  // The bonus is only paid through the button, which waits half a second.
  EXPECT_FALSE(Press("buttonGet"));
  RunSeconds(0.5f);
  // Read after the unlock, so the difference below is the bonus alone, whatever the balance was
  // before.
  const int before = UserData::Coins;
  ASSERT_TRUE(Press("buttonGet"));
  EXPECT_EQ(UserData::Coins, before + 5000);
  EXPECT_EQ(TextOf("CoinText"), Define::ConvertCoinView(before + 5000, 2));
  EXPECT_EQ(PlayCount("Click"), 1);
  EXPECT_FALSE(Shown("levelUpManager"));
  EXPECT_FALSE(gm->isShowingLevelUpPopUp);
}

TEST_F(LevelUpTest, TheSeaOpensAtElevenWithItsOwnNoticeInEitherLanguage) {
  for (const char* lang : {"zh", "ja"}) {
    SCOPED_TRACE(lang);
    nf::Language::Override(lang);
    // Set again for each language, because the unlock of the previous pass left the level at 11.
    UserData::GameLevel = 10;
    Launch();
    UnlockStall();
    // Made a std::string because == on two char pointers would compare addresses, not text.
    const bool ja = std::string(lang) == "ja";
    EXPECT_EQ(TextOf("titleText"), ja ? "新しいエリア" : "新区域");
    EXPECT_EQ(TextOf("messageText"), ja ? "海エリアがアンロックされました！" : "海域已解锁！");
    EXPECT_FALSE(Shown("lockIconSea"));
    // The bonus popup waits behind the notice, so its texts are read only after OK.
    ASSERT_TRUE(Press("ButtonOK"));
    EXPECT_EQ(TextOf("bonusCoinLabel"), "+50k");
    EXPECT_EQ(SpriteOf("newVegetableIcon"), "sea_1");
    EXPECT_EQ(TextOf("textLevelUp"), ja ? "レベルアップ！" : "升级啦！");
  }
}

TEST_F(LevelUpTest, EveryLevelShowsItsBonusCentredAndItsIcon) {
  struct Case {
    int level;
    const char* bonus;
    float x;
    const char* icon;  // nullptr: the level-10 trophy instead
    float rotation;
    float buttonDelay;
  };
  // Levels 7 and 11 are left out because a notice comes before their popup, and 14 because it has
  // a title of its own; other tests cover them. The x offset follows the length of the text: "+1k"
  // sits at 0, "+100" at -10 and "+100k" at -20. Only level 2 holds the button back for 2 s.
  const Case cases[] = {
      {2, "+100", -10, "farm_1", -45, 2.f},   {3, "+300", -10, "farm_3", 0, 0.5f},
      {4, "+500", -10, "farm_5", -45, 0.5f},  {5, "+1k", 0, "icon_10", 0, 0.5f},
      {6, "+3k", 0, "farm_2", -45, 0.5f},     {8, "+10k", -10, "ranch_1", 0, 0.5f},
      {9, "+20k", -10, "ranch_2", 0, 0.5f},   {10, "+30k", -10, nullptr, 0, 0.5f},
      {12, "+100k", -20, "sea_2", -45, 0.5f}, {13, "+200k", -20, "sea_4", 0, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // One below the level under test, since the unlock adds the last step.
    UserData::GameLevel = c.level - 1;
    Launch();
    UnlockStall();
    // No OK is pressed first: at these levels the popup opens without a notice.
    ASSERT_TRUE(Shown("levelUpManager"));
    EXPECT_EQ(TextOf("bonusCoinLabel"), c.bonus);
    EXPECT_FLOAT_EQ(PositionOf("bonusCoinLabel").x, c.x);
    EXPECT_FLOAT_EQ(PositionOf("textLevelUp").y, 90.f);
    // The trophy and the icon exclude each other, so a null icon in the table expects the trophy
    // shown and the icon hidden.
    EXPECT_EQ(Shown("iconStage10"), c.icon == nullptr);
    EXPECT_EQ(Shown("newVegetableIcon"), c.icon != nullptr);
    if (c.icon) {
      EXPECT_EQ(SpriteOf("newVegetableIcon"), c.icon);
      EXPECT_NEAR(RotationOf("newVegetableIcon"), c.rotation, 1e-3f);
    }
    // Looks 0.05 s before and after the delay: for level 2 the button is still hidden at 1.95 s
    // and shown at 2.05 s.
    RunSeconds(c.buttonDelay - 0.05f);
    EXPECT_FALSE(Shown("buttonGet"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Shown("buttonGet"));
  }
}

TEST_F(LevelUpTest, TheLastLevelShowsTheMaximumTitleAndPaysTwoHundredThousand) {
  struct Case {
    const char* lang;
    const char* title;
    float fontSize;
    const char* gameLevel;
  };
  // The Chinese title takes two lines at size 36, the Japanese one a single line at 40.
  for (const Case& c : {Case{"zh", "恭喜解锁\n最高等级", 36.f, "游戏等级.最大"},
                        Case{"ja", "最大レベルになりました", 40.f, "ゲームLv.MAX"}}) {
    SCOPED_TRACE(c.lang);
    nf::Language::Override(c.lang);
    // The unlock takes 13 to 14, the first level whose label shows the maximum instead of a
    // number.
    UserData::GameLevel = 13;
    UserData::Coins = 1000;
    Launch();
    UnlockStall();
    EXPECT_EQ(TextOf("gameLevelText"), c.gameLevel);
    auto* title = Object("textLevelUp").GetComponent<nf::Label>();
    EXPECT_EQ(title->text, c.title);
    EXPECT_FLOAT_EQ(title->fontSize, c.fontSize);
    EXPECT_EQ(title->color, Define::HexToColor("FF8C00"));
    EXPECT_FLOAT_EQ(PositionOf("textLevelUp").y, 40.f);
    EXPECT_EQ(TextOf("bonusCoinLabel"), "+200k");
    EXPECT_FLOAT_EQ(PositionOf("bonusCoinLabel").y, -50.f);
    EXPECT_FALSE(Shown("newVegetableIcon"));
    EXPECT_FALSE(Shown("iconStage10"));
    // The title stays when the popup opens again: its localised text is switched off.
    RunSeconds(0.5f);
    ASSERT_TRUE(Press("buttonGet"));
    // 1000 + 200000. The sum is exact, so the unlock itself must leave the balance as it was.
    EXPECT_EQ(UserData::Coins, 201000);
    // Opens the popup directly, without another unlock; the frame after it gives a localised text
    // that was still on the chance to overwrite the title.
    gm->ShowLevelUpPopUp();
    Run(1);
    EXPECT_EQ(TextOf("textLevelUp"), c.title);
  }
}

TEST_F(LevelUpTest, ALockNoticeOnlyClosesOnOk) {
  UserData::GameLevel = 10;
  Launch();
  // At level 10 the sea is still one level away, so its button brings up the lock notice.
  ASSERT_TRUE(Press("ListButton[2]"));
  EXPECT_EQ(TextOf("titleText"), "海域");
  EXPECT_EQ(TextOf("messageText"), "解锁于等级11");
  EXPECT_EQ(PlayCount("buble04"), 1);
  ASSERT_TRUE(Press("ButtonOK"));
  EXPECT_EQ(PlayCount("Click"), 1);
  // No level-up stands behind this notice, so OK must neither play the popup's sound nor open the
  // popup.
  EXPECT_EQ(PlayCount("powerupdrink_popup"), 0);
  EXPECT_FALSE(Shown("areaStatusNotify"));
  EXPECT_FALSE(Shown("levelUpManager"));
}

TEST_F(LevelUpTest, TheJapaneseLockNoticesNameTheLevelThatOpensTheArea) {
  nf::Language::Override("ja");
  // No level is set here, so the game starts at level 1, with both the ranch and the sea locked.
  Launch();
  ASSERT_TRUE(Press("ListButton[1]"));
  EXPECT_EQ(TextOf("titleText"), "牧場エリア");
  EXPECT_EQ(TextOf("messageText"), "Level7でアンロックされます。");
  ASSERT_TRUE(Press("ButtonOK"));
  ASSERT_TRUE(Press("ListButton[2]"));
  EXPECT_EQ(TextOf("titleText"), "海エリア");
  EXPECT_EQ(TextOf("messageText"), "Level11でアンロックされます。");
}

TEST_F(LevelUpTest, TheLevelLabelCountsUpToTheMaximum) {
  Launch();
  EXPECT_EQ(TextOf("gameLevelText"), "游戏等级.1");
  // 13 is the last level shown as a number; 14 and anything above it, such as 16, share the
  // maximum text.
  for (const auto& [level, text] : {std::pair{2, "游戏等级.2"},
                                    {6, "游戏等级.6"},
                                    {7, "游戏等级.7"},
                                    {11, "游戏等级.11"},
                                    {13, "游戏等级.13"},
                                    {14, "游戏等级.最大"},
                                    {16, "游戏等级.最大"}}) {
    // The label is read without running a frame, so the write of the level has to refresh it.
    UserData::GameLevel = level;
    EXPECT_EQ(TextOf("gameLevelText"), text) << level;
  }
}

TEST_F(LevelUpTest, UpgradeTriggersAndTheCookingButtonNeedTwoFarmOrRanchKinds) {
  UserData::TutorialIndex = 12;
  Launch();
  // The test makes its own trigger objects in the scene and hands their addresses to gm, so they
  // must live as long as gm may use them.
  nf::GameObject& barn = scene->CreateObject("barnUpgradeTrigger");
  nf::GameObject& factory = scene->CreateObject("factoryUpgradeTrigger");
  gm->barnUpgradeTrigger = &barn;
  gm->factoryUpgradeTrigger = &factory;
  // Hidden by hand first, so that finding it active at the end proves the game switched it on.
  gm->ButtonGoToBar->SetActive(false);

  UserData::GameLevel = 1;  // a fresh game hides the triggers
  EXPECT_FALSE(barn.activeSelf());
  EXPECT_FALSE(factory.activeSelf());

  // The kinds are stored before the level is written, and the triggers are read straight after
  // that write, so the write has to bring them up to date from what is stored.
  UserData::SetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int>(FieldType::LuaMi), 1);
  UserData::SetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int>(FieldType::Rong), 1);
  UserData::GameLevel = 2;  // wheat and a sea kind: the sea does not count
  EXPECT_FALSE(barn.activeSelf());
  EXPECT_FALSE(gm->ButtonGoToBar->activeSelf());

  // Three kinds are now unlocked but only two count, LuaMi and SuaBo, which is just enough to show
  // both triggers and the button.
  UserData::SetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int>(FieldType::SuaBo), 1);
  UserData::GameLevel = 3;
  EXPECT_TRUE(barn.activeSelf());
  EXPECT_TRUE(factory.activeSelf());
  EXPECT_TRUE(gm->ButtonGoToBar->activeSelf());
}

}  // namespace
}  // namespace rewards::test
