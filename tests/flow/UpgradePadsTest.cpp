// The barn's and the noodle factory's upgrade pads, which the game level and the kinds bought
// reveal, as a player meets them after a restart and while buying.
#include "game/characters/Player.h"
#include "game/core/PrefsUtility.h"
#include "game/farm/TheField.h"
#include "game/storage/NhaMayMi.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class UpgradePadsTest : public GameSceneFixture {
 protected:
  // Unlock calls belong before this one, so that the bought kinds are stored by the time Launch
  // starts the scene.
  void Start(int level) {
    UserData::GameLevel = level;
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
    Launch();
    ASSERT_TRUE(Press("TitleButtonPlay"));
  }
  static void Unlock(FieldType kind) {
    PrefsUtility::Store().SetInt(UserData::FruitUnlockedKey(kind), 1);
  }
  // Both pads have to exist and agree, so one bool can answer for the pair. A missing pad fails
  // the expectations and reads as hidden instead of being dereferenced.
  bool PadsShown() const {
    nf::GameObject* barnPad = gm->barnUpgradeTrigger.Get();
    nf::GameObject* factoryPad = gm->factoryUpgradeTrigger.Get();
    EXPECT_NE(barnPad, nullptr);
    EXPECT_NE(factoryPad, nullptr);
    EXPECT_EQ(barnPad && barnPad->activeSelf(), factoryPad && factoryPad->activeSelf());
    return barnPad && barnPad->activeSelf();
  }
};

TEST_F(UpgradePadsTest, ARestartWithOneKindBoughtKeepsThemHidden) {
  struct Case {
    int level;
    int kinds;
    bool shown;
  };
  // Level 5 with one kind stays hidden while level 2 with two kinds shows, so a higher level does
  // not make up for a missing kind.
  for (const Case& c : {Case{1, 1, false}, Case{2, 1, false}, Case{2, 2, true}, Case{5, 1, false},
                        Case{7, 2, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", kinds " << c.kinds);
    // The previous case's scene goes before the user data is replaced, and Unlock follows Install
    // so that its kinds land in the fresh store.
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    Unlock(FieldType::LuaMi);
    if (c.kinds > 1) Unlock(FieldType::Gia);
    Start(c.level);
    EXPECT_EQ(PadsShown(), c.shown);
  }
}

TEST_F(UpgradePadsTest, BuyingASecondKindShowsThemAtOnce) {
  Unlock(FieldType::LuaMi);
  UserData::Coins = 1000;
  Start(2);
  ASSERT_FALSE(PadsShown());
  TheField& sprouts = *Object("Gia_0").GetComponent<TheField>();
  Player::Instance()->transform().SetPosition(sprouts.transform().position());
  // The loop ends on the frame the field unlocks, 300 at the latest, so the pads are checked with
  // no further frame in between.
  for (int i = 0; i < 300 && !sprouts.isUnlocked; ++i) Run(1);
  ASSERT_TRUE(sprouts.isUnlocked);
  EXPECT_TRUE(PadsShown());
}

}  // namespace
}  // namespace flow::test
