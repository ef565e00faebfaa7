#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/PrefsUtility.h"
#include "tests/farm/FarmFixture.h"

namespace farm::test {
namespace {

using FieldTest = FarmFixture;
using enum LandStatus;

// The fixture's look-ups fail the one test that asks for a missing object, without a crash.
TEST_F(FieldTest, AMissingObjectFailsOnlyItsTestAndNamesTheObject) {
  Launch();
  try {
    Object("NoSuchField");
    ADD_FAILURE() << "found an object that does not exist";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no object NoSuchField");
  }
  EXPECT_THROW(Child(*scene->FindObjectOfType<TheField>(true), "NoSuchChild"), std::runtime_error);
}

TEST_F(FieldTest, AFreshGameBuysTheWheatFieldCoinByCoinAndMovesTheTutorialOn) {
  std::vector<int32_t> unlockedKinds;
  UserData::OnUnlockedNewField.Subscribe(nullptr, &unlockedKinds,
                                         [&](int32_t kind) { unlockedKinds.push_back(kind); });
  Launch();
  TheField& wheat = Field("LuaMi_0");
  ASSERT_TRUE(wheat.IsActive);
  EXPECT_FALSE(wheat.isUnlocked);
  EXPECT_TRUE(Child(wheat, "priceGroup").activeSelf());
  EXPECT_EQ(wheat.priceLabel->text, "100");
  EXPECT_FLOAT_EQ(wheat.circleFill->arcDegrees, 360.f);

  // One farmer frame next to it: two payment steps of one coin at level 1.
  StandAt(wheat, 1);
  EXPECT_EQ(UserData::Coins, 498);
  EXPECT_EQ(wheat.unlockPrice, 98);
  EXPECT_EQ(wheat.priceLabel->text, "98");
  EXPECT_NEAR(wheat.circleFill->arcDegrees, 98 * 3.6f, 1e-3f);
  EXPECT_EQ(PlayCount("SE_unlocking"), 1);

  const int frames = 1 + BuyByStanding(wheat);
  EXPECT_EQ(frames, 50);
  EXPECT_EQ(UserData::Coins, 400);
  EXPECT_TRUE(wheat.isUnlocked);
  EXPECT_EQ(UserData::TutorialIndex, 2);
  EXPECT_EQ(PrefsUtility::Store().GetInt("KEY_Fruit_0_Unlocked"), 1);
  EXPECT_EQ(unlockedKinds, std::vector<int32_t>{0});
  EXPECT_EQ(PlayCount("item_unlock"), 1);
  EXPECT_EQ(PlayCount("SE_unlocking"), 1);
  // Written at the moment of purchase.
  EXPECT_EQ(*UserData::LoadField("LuaMi_0"), (FieldData{1, 9, 0}));

  EXPECT_FALSE(Child(wheat, "priceGroup").activeSelf());
  ASSERT_EQ(wheat.LandList.size(), 9u);
  EXPECT_EQ(wheat.LandList[0]->transform().localPosition(), nf::Vec3(-1, 0, -1));
  EXPECT_EQ(wheat.LandList[8]->transform().localPosition(), nf::Vec3(1, 0, 1));
  EXPECT_EQ(wheat.LandList[3]->landKey, "LuaMi_0_3");
  RunSeconds(0.6f);
  EXPECT_EQ(Child(wheat, "landView").transform().localScale(), nf::Vec3(3, 1, 3));
  EXPECT_EQ(wheat.GetLandStatus(), Clear);

  // Walking on: nothing more is paid, and a bought field stays bought.
  StandAt(wheat, 10);
  EXPECT_EQ(UserData::Coins, 400);
  UserData::OnUnlockedNewField.Unsubscribe(nullptr, &unlockedKinds);
}

TEST_F(FieldTest, APaymentStepTakesTheLevelWhileBothAllowElseOneCoin) {
  struct Case {
    int coins;
    int paidPerStep;
  };
  for (const Case c : {Case{1000, 3}, Case{2, 1}, Case{0, 0}}) {
    SCOPED_TRACE(c.coins);
    UserData::GameLevel = 3;
    UserData::Coins = c.coins;
    Launch();
    TheField& gia = Field("Gia_1");  // a level-3 field: 400 coins
    ASSERT_EQ(gia.unlockPrice, 400);
    gia.SetIsNearlyPlayer(true);
    EXPECT_EQ(gia.unlockPrice, 400 - c.paidPerStep);
    EXPECT_EQ(UserData::Coins, c.coins - c.paidPerStep);
    EXPECT_EQ(gia.isUnlockingSE, c.paidPerStep > 0);
    // The coin sound stops a quarter second after the last step.
    RunSeconds(0.3f);
    EXPECT_FALSE(gia.isUnlockingSE);
    EXPECT_FALSE(Played(Request::Kind::Stop).empty());
    // The next case starts a fresh game; the fields save into the old one as they go.
    scene.reset();
    UserData::Install(store = std::make_shared<nf::MemoryKeyValueStore>());
  }
}

TEST_F(FieldTest, APartPaymentSurvivesARestart) {
  Launch();
  StandAt(Field("LuaMi_0"), 15);
  EXPECT_EQ(Field("LuaMi_0").unlockPrice, 70);

  Restart();
  TheField& wheat = Field("LuaMi_0");
  EXPECT_FALSE(wheat.isUnlocked);
  EXPECT_EQ(wheat.unlockPrice, 70);
  EXPECT_EQ(wheat.priceInit, 100);
  EXPECT_EQ(wheat.priceLabel->text, "70");
  EXPECT_NEAR(wheat.circleFill->arcDegrees, 252.f, 1e-3f);
  EXPECT_EQ(UserData::Coins, 470);
}

TEST_F(FieldTest, FieldsShowTheirSignOneLevelAheadAndOpenAtTheirLevel) {
  Launch();
  TheField& wheat1 = Field("LuaMi_1");  // level 2
  TheField& bap0 = Field("Bap_0");      // level 3
  auto volume = [](TheField& f) { return f.gameObject().GetComponent<nf::BoxCollider>(); };

  EXPECT_FALSE(wheat1.IsActive);
  EXPECT_TRUE(Child(wheat1, "lockGroup").activeSelf());
  EXPECT_FALSE(Child(wheat1, "priceGroup").activeSelf());
  EXPECT_FALSE(volume(wheat1)->enabled());
  EXPECT_TRUE(Group(FieldType::Gia).fieldInfo->activeSelf());  // its first field is level 2
  EXPECT_FALSE(Child(bap0, "lockGroup").activeSelf());
  EXPECT_FALSE(Child(bap0, "priceGroup").activeSelf());
  EXPECT_FALSE(Group(FieldType::Bap).fieldInfo->activeSelf());
  // Two levels ahead: a farmer standing on it pays nothing.
  StandAt(bap0, 5);
  EXPECT_EQ(UserData::Coins, 500);
  EXPECT_EQ(bap0.GetLandStatus(), None);

  UserData::GameLevel = 2;
  EXPECT_TRUE(wheat1.IsActive);
  EXPECT_FALSE(Child(wheat1, "lockGroup").activeSelf());
  EXPECT_TRUE(Child(wheat1, "priceGroup").activeSelf());
  EXPECT_TRUE(volume(wheat1)->enabled());
  EXPECT_EQ(volume(wheat1)->size(), nf::Vec3(0.75f));
  EXPECT_EQ(wheat1.priceLabel->text, "250");
  EXPECT_TRUE(Child(bap0, "lockGroup").activeSelf());
  EXPECT_TRUE(Group(FieldType::Bap).fieldInfo->activeSelf());

  // Bought, the whole field is within reach again.
  BuyByStanding(wheat1);
  EXPECT_EQ(volume(wheat1)->size(), nf::Vec3(3, 1, 3));
  EXPECT_EQ(UserData::Coins, 250);
}

TEST_F(FieldTest, AFieldBoughtLaterJoinsTheGroupAtItsStep) {
  UserData::GameLevel = 4;
  UserData::Coins = 5000;
  Launch();
  TheFieldGroupStatus& wheat = Group(FieldType::LuaMi);
  BuyByStanding(Field("LuaMi_0"));
  for (const auto& land : Field("LuaMi_0").LandList) land->Seeding(false);
  EXPECT_EQ(wheat.GetLandStatus(), HaveSeed);

  BuyByStanding(Field("LuaMi_1"));
  EXPECT_EQ(Statuses(Field("LuaMi_1")), std::vector<LandStatus>(9, HaveSeed));
  EXPECT_EQ(wheat.LandListAll.size(), 18u);

  // One plot ripe anywhere in the group: a new field comes ripe.
  Field("LuaMi_0").LandList[0]->ReceiveWater(false);
  BuyByStanding(Field("LuaMi_2"));
  EXPECT_EQ(Statuses(Field("LuaMi_2")), std::vector<LandStatus>(9, GrowUp));
  EXPECT_EQ(wheat.LandListAll.size(), 27u);
  // Collected once a second after start, without counting the new plots twice.
  RunSeconds(1.f);
  EXPECT_EQ(wheat.LandListAll.size(), 27u);
}

TEST_F(FieldTest, TheGroupFinishesTheLastPlotsOfAStepByItsSize) {
  struct Case {
    int n, k;
    bool finishes;
  };
  for (const Case c :
       {Case{9, 8, true}, Case{9, 7, false}, Case{9, 9, false}, Case{8, 7, false},
        Case{1, 0, false}, Case{18, 15, true}, Case{18, 14, false}, Case{27, 23, true},
        Case{27, 22, false}, Case{30, 25, true}, Case{30, 24, false}, Case{36, 31, true},
        Case{40, 34, true}, Case{40, 33, false}, Case{40, 40, false}})
    EXPECT_EQ(TheFieldGroupStatus::ShouldFinishRest(c.n, c.k), c.finishes)
        << "n " << c.n << ", k " << c.k;

  // Played: eight plots seeded by hand, and the farmer's next seeding frame does the ninth.
  Launch();
  TheField& wheat = Field("LuaMi_0");
  BuyByStanding(wheat);
  for (int i = 0; i < 7; ++i) wheat.LandList[static_cast<size_t>(i)]->Seeding(false);
  wheat.CheckSeedingALL();
  EXPECT_EQ(wheat.LandList[8]->landStatus, Clear);
  wheat.LandList[7]->Seeding(false);
  wheat.CheckSeedingALL();
  EXPECT_EQ(Statuses(wheat), std::vector<LandStatus>(9, HaveSeed));
  EXPECT_EQ(wheat.GetLandStatus(), HaveSeed);
  for (int i = 0; i < 8; ++i) wheat.LandList[static_cast<size_t>(i)]->ReceiveWater(false);
  wheat.CheckGrowUpALL();
  EXPECT_EQ(wheat.GetLandStatus(), GrowUp);
}

TEST_F(FieldTest, SpeedUpShowsOnBoughtFieldsOnly) {
  Launch();
  BuyByStanding(Field("LuaMi_0"));
  gameManager->SetSpeedUp(true);
  EXPECT_TRUE(Child(Field("LuaMi_0"), "speedUpEffect").activeSelf());
  EXPECT_FALSE(Child(Field("Gia_0"), "speedUpEffect").activeSelf());
  gameManager->SetSpeedUp(false);
  EXPECT_FALSE(Child(Field("LuaMi_0"), "speedUpEffect").activeSelf());
}

}  // namespace
}  // namespace farm::test
