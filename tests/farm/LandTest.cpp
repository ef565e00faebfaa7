/*
 * Takes plots of a launched game through bare, seeded and ripe, and checks plot status, the plant
 * model on show, harvest counters, vibration requests and thrown produce. The tests call Seeding,
 * ReceiveWater and Clearing on TheLand directly, passing false for the player and true for a
 * worker. A step changes the status at once, while the plant's growth needs simulated time, so
 * RunSeconds stands between a step and the check of a grown model. Progress is kept in UserData,
 * which is also what a restarted game loads its plots from.
 */
#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "game/core/PrefsUtility.h"
#include "game/farm/Fruit.h"
#include "game/farm/TheSeed.h"
#include "tests/farm/FarmFixture.h"

namespace farm::test {
namespace {

using LandTest = FarmFixture;
using enum LandStatus;

// The order matters: the ripening test indexes its plots by position here, so 0 is TrungGa, 2 is
// ThitHeo, 3 is SuaBo and 4 is Rong.
constexpr FieldType kSelfRipening[] = {FieldType::TrungGa, FieldType::ThitGa, FieldType::ThitHeo,
                                       FieldType::SuaBo,   FieldType::Rong,   FieldType::Muc,
                                       FieldType::Tom,     FieldType::Cua};

// A bought one-plot field of each animal and sea kind beside the crops, as those areas lay
// theirs out.
void BuildAnimalAndSeaFields(nf::Scene& s, nf::Transform& root) {
  float x = -30.f;
  for (FieldType kind : kSelfRipening) {
    const std::string key = std::string(FieldTypeName(kind)) + "_0";
    // Saved before BuildField so that the field comes up already unlocked and no purchase has to
    // be played. The key must be the one the tests pass to Field(). The fields stand 6 apart, from
    // x = -30 + 6 = -24 to 18.
    UserData::SaveField(key, FieldData{1, 1, 0});
    BuildField(s, BuildFieldGroup(s, root, kind, nf::Vec3(x += 6.f, 0, 40), nf::Vec3(0)), 0, 1,
               nf::Vec3(0));
  }
}

int CountFruits(const nf::Scene& s) {
  return static_cast<int>(s.FindObjectsOfType<Fruit>().size());
}

TEST_F(LandTest, SeedingWateringAndHarvestingNineWheatPlotsYields36) {
  Launch();
  TheField& wheat = Field("LuaMi_0");
  BuyByStanding(wheat);
  TheFieldGroupStatus& group = Group(FieldType::LuaMi);
  // Drops anything requested so far, so that the counts below come from the plot steps alone.
  nf::Haptics::ClearRequests();

  // A repeated step changes nothing and does not vibrate.
  auto everyPlotTwice = [&](void (TheLand::*step)(bool)) {
    // The step is a member pointer, so one loop serves both Seeding and ReceiveWater. The first
    // pass takes effect; the count is read between the passes, so the second must leave it alone.
    for (const auto& land : wheat.LandList) ((*land).*step)(false);
    const size_t ticks = nf::Haptics::Requests().size();
    for (const auto& land : wheat.LandList) ((*land).*step)(false);
    EXPECT_EQ(nf::Haptics::Requests().size(), ticks);
  };
  everyPlotTwice(&TheLand::Seeding);
  EXPECT_EQ(group.GetLandStatus(), HaveSeed);
  RunSeconds(2.1f);
  TheSeed& plant = *wheat.LandList[4]->seed;
  // After 2.1 seconds the seed model has given way to the small plant at its full scale of 2.
  EXPECT_FALSE(plant.seed->activeSelf());
  EXPECT_TRUE(plant.littleTree->activeSelf());
  EXPECT_EQ(plant.littleTree->transform().localScale(), nf::Vec3(2.f));

  everyPlotTwice(&TheLand::ReceiveWater);
  EXPECT_EQ(group.GetLandStatus(), GrowUp);
  RunSeconds(1.f);
  EXPECT_TRUE(plant.growUpTree->activeSelf());
  EXPECT_FALSE(plant.littleTree->activeSelf());
  EXPECT_EQ(plant.growUpTree->transform().localScale(), nf::Vec3(2.f));
  const size_t ticks = nf::Haptics::Requests().size();
  // Nine plots times two effective steps, one request each.
  EXPECT_EQ(ticks, 18u);

  for (const auto& land : wheat.LandList) land->Clearing(false);
  // Each wheat plot yields 4, so 9 * 4 = 36.
  EXPECT_EQ(UserData::LuaMiThuHoach, 36);
  EXPECT_EQ(UserData::LuaMiThuHoachStaff, 0);
  EXPECT_EQ(group.GetLandStatus(), Clear);
  EXPECT_FALSE(plant.growUpTree->activeSelf());
  EXPECT_EQ(nf::Haptics::Requests().size(), ticks + 9);
  // About half the plots throw their produce; it is gone two seconds later.
  const int thrown = CountFruits(*scene);
  // Counted before any time passes, while the pieces still exist. The throw varies from plot to
  // plot, so only a range of 1 to 8 is required.
  EXPECT_GT(thrown, 0);
  EXPECT_LT(thrown, 9);
  RunSeconds(2.1f);
  EXPECT_EQ(CountFruits(*scene), 0);
  // The plots are bare now, so harvesting them again must add nothing to the 36.
  for (const auto& land : wheat.LandList) land->Clearing(false);
  EXPECT_EQ(UserData::LuaMiThuHoach, 36);

  // A worker's harvest goes to the worker's counter, silently.
  nf::Haptics::ClearRequests();
  for (const auto& land : wheat.LandList) {
    // No time runs between these calls: each step builds on the status alone and does not wait for
    // the growth animation.
    land->Seeding(true);
    land->ReceiveWater(true);
    land->Clearing(true);
  }
  EXPECT_EQ(UserData::LuaMiThuHoachStaff, 36);
  EXPECT_EQ(UserData::LuaMiThuHoach, 36);
  EXPECT_TRUE(nf::Haptics::Requests().empty());
}

TEST_F(LandTest, AHarvestOffScreenCountsButThrowsNothing) {
  Launch();
  TheField& wheat = Field("LuaMi_0");
  BuyByStanding(wheat);
  // Set directly, without a real area switch, so only the harvest's own look at sceneType is
  // tested.
  gameManager->sceneType = SceneType::Store;
  // These plots are still bare, so this pass must yield nothing; the expected 36 is one harvest of
  // nine plots at 4 each, not two.
  for (const auto& land : wheat.LandList) land->Clearing(false);
  for (const auto& land : wheat.LandList) land->Seeding(false);
  for (const auto& land : wheat.LandList) land->Clearing(false);
  EXPECT_EQ(UserData::LuaMiThuHoach, 36);
  EXPECT_EQ(CountFruits(*scene), 0);
}

TEST_F(LandTest, AnimalAndSeaPlotsRipenByThemselves3Point5SecondsAfterSeeding) {
  Launch(BuildAnimalAndSeaFields);
  std::vector<TheLand*> lands;
  for (FieldType kind : kSelfRipening) {
    TheField& field = Field(std::string(FieldTypeName(kind)) + "_0");
    // Asserts rather than expectations, because the next line reads the first plot.
    ASSERT_TRUE(field.isUnlocked);
    ASSERT_EQ(field.LandList.size(), 1u);
    lands.push_back(field.LandList[0].Get());
  }
  EXPECT_EQ(lands[3]->transform().localScale(), nf::Vec3(3, 1, 6));  // milk
  EXPECT_EQ(lands[0]->transform().localScale(), nf::Vec3(3, 1, 3));  // eggs
  EXPECT_EQ(lands[4]->transform().localScale(), nf::Vec3(1));        // seaweed
  // A wheat plot seeded at the same moment is the control: it must not ripen by itself.
  BuyByStanding(Field("LuaMi_0"));
  TheLand& crop = *Field("LuaMi_0").LandList[0];

  for (TheLand* land : lands) land->Seeding(false);
  crop.Seeding(false);
  // 3.4 seconds falls just short of the 3.5 second delay, and the further 0.2 passes it at 3.6.
  RunSeconds(3.4f);
  for (TheLand* land : lands) EXPECT_EQ(land->landStatus, HaveSeed);
  RunSeconds(0.2f);
  for (TheLand* land : lands) {
    EXPECT_EQ(land->landStatus, GrowUp);
    EXPECT_TRUE(land->seed->growUpTree->activeSelf());
    // The plant keeps its template size on the stretched plot.
    EXPECT_EQ(land->seed->transform().lossyScale(), nf::Vec3(1.3f));
  }
  EXPECT_EQ(crop.landStatus, HaveSeed);
  EXPECT_EQ(UserData::SuaBoThuHoach, 0);
  // One SuaBo plot gives 45 to the player's counter; the ThitHeo plot below gives its 36 to the
  // worker's, as true is passed.
  lands[3]->Clearing(false);
  EXPECT_EQ(UserData::SuaBoThuHoach, 45);
  lands[2]->Clearing(true);
  EXPECT_EQ(UserData::ThitHeoThuHoachStaff, 36);
}

TEST_F(LandTest, PlotsReloadTheirStepsWithoutAnimation) {
  Launch(BuildAnimalAndSeaFields);
  TheField& wheat = Field("LuaMi_0");
  BuyByStanding(wheat);
  // Plot 0 is left seeded, plot 1 is watered too, and plot 2 stays untouched, which gives one plot
  // for each status to reload.
  wheat.LandList[0]->Seeding(false);
  wheat.LandList[1]->Seeding(false);
  wheat.LandList[1]->ReceiveWater(false);
  Field("SuaBo_0").LandList[0]->Seeding(false);
  RunSeconds(1.f);  // quit before the milk ripens

  // The same builder is passed again so that the extra fields exist in the new scene. Field() is
  // asked anew because the earlier reference belongs to the scene before the restart.
  Restart(BuildAnimalAndSeaFields);
  TheField& again = Field("LuaMi_0");
  ASSERT_TRUE(again.isUnlocked);
  ASSERT_EQ(again.LandList.size(), 9u);
  std::vector<LandStatus> expected(9, Clear);
  expected[0] = HaveSeed;
  expected[1] = GrowUp;
  EXPECT_EQ(Statuses(again), expected);
  // Shown at once, as they were.
  TheSeed& young = *again.LandList[0]->seed;
  // Read with no RunSeconds after the restart: the small plant already has its full scale, which a
  // freshly sown one reaches only with time.
  EXPECT_TRUE(young.littleTree->activeSelf());
  EXPECT_EQ(young.littleTree->transform().localScale(), nf::Vec3(2.f));
  EXPECT_FALSE(young.growUpTree->activeSelf());
  TheSeed& ripe = *again.LandList[1]->seed;
  EXPECT_TRUE(ripe.growUpTree->activeSelf());
  EXPECT_FALSE(ripe.littleTree->activeSelf());
  TheSeed& bare = *again.LandList[2]->seed;
  EXPECT_FALSE(bare.seed->activeSelf() || bare.littleTree->activeSelf() ||
               bare.growUpTree->activeSelf());
  // The milk saved while waiting to ripen is ripe after loading.
  EXPECT_EQ(Field("SuaBo_0").LandList[0]->landStatus, GrowUp);
  // A plot never saved loads bare, with its index and its field's kind.
  EXPECT_EQ(*again.LandList[2]->landData, (LandData{2, Clear, FieldType::LuaMi}));
  // The key is the field's key followed by the plot's index. The extra parentheses keep the commas
  // in the braces from splitting the macro's arguments.
  EXPECT_EQ(*UserData::LoadLand("LuaMi_0_1", 1, FieldType::LuaMi),
            (LandData{1, GrowUp, FieldType::LuaMi}));

  // The crop plot still needs watering.
  RunSeconds(4.f);
  // Four seconds is longer than the 3.5 second delay, so a crop wrongly given self-ripening on
  // loading would show up here.
  EXPECT_EQ(again.LandList[0]->landStatus, HaveSeed);
}

TEST_F(LandTest, MushroomsGrowAtHalfSize) {
  UserData::GameLevel = 5;
  UserData::Coins = 5000;
  Launch();
  TheField& nam = Field("Nam_0");
  BuyByStanding(nam);
  TheLand& land = *nam.LandList[0];
  land.Seeding(false);
  RunSeconds(2.1f);
  // Wheat reaches 2 at this point; this kind stops at 1, and the same holds for the grown plant
  // below.
  EXPECT_EQ(land.seed->littleTree->transform().localScale(), nf::Vec3(1.f));
  land.ReceiveWater(false);
  RunSeconds(1.f);
  EXPECT_EQ(land.seed->growUpTree->transform().localScale(), nf::Vec3(1.f));
}

}  // namespace
}  // namespace farm::test
