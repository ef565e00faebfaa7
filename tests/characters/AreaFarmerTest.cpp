// The ranch's and the seaside's farmers in the built scene, as the player meets them: animal
// fields that ripen by themselves, the ranch's three drop zones, the carrying capacity, and the
// sea farmer wading into the water.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Animator.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/flow/GameManager.h"
#include "game/storage/UIBarnManager.h"
#include "scene/GameScene.h"
#include "tests/support/SoundGameFixture.h"

namespace characters::test {
namespace {

using Type = nf::TouchEvent::Type;

class AreaFarmerTest : public nf::test::SoundGameFixture {
 protected:
  AreaFarmerTest()
      : SoundGameFixture({.clips = {{"SE/Click", 0.1},
                                    {"SE/SE_Foot_Farm_R", 0.1},
                                    {"SE/SE_Step_water_1", 0.1},
                                    {"SE/SE_Step_water_2", 0.1}}}) {}

  // The game at `level`, past its tutorial, switched to `area`.
  void Launch(int level, SceneType area) {
    UserData::GameLevel = level;
    UserData::TutorialIndex = 12;
    scene = std::make_unique<nf::Scene>();
    BuildGameScene(*scene);
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Run(1);
    ASSERT_TRUE(Press(area == SceneType::Ranch ? "ListButton[1]" : "ListButton[2]"));
    Run(2);
    ASSERT_EQ(gm->sceneType, area);
  }
  void Place(Farmer& farmer, nf::Vec3 world) {
    farmer.transform().SetPosition(world);
    Run(1);
  }
  // Stands the farmer on the field until he has bought it.
  TheField& Buy(Farmer& farmer, const std::string& name) {
    TheField& field = *Object(name).GetComponent<TheField>();
    Place(farmer, field.transform().position());
    for (int i = 0; i < 600 && !field.isUnlocked; ++i) Run(1);
    EXPECT_TRUE(field.isUnlocked);
    Run(1);
    return field;
  }
  bool ButtonShown() { return Shown("buttonControl"); }
  std::string ButtonSprite(Farmer& farmer) { return farmer.buttonControl->spriteName; }

  GameManager* gm = nullptr;
};

TEST_F(AreaFarmerTest, AMilkFieldIsSeededRipensByItselfAndIsHarvestedWithEmptyHands) {
  UserData::Coins = 2000;
  Launch(7, SceneType::Ranch);
  RanchPlayer& farmer = *RanchPlayer::Instance();
  TheField& milk = Buy(farmer, "SuaBo_0");
  EXPECT_EQ(UserData::Coins, 1000);
  ASSERT_EQ(milk.LandList.size(), 1u);
  EXPECT_EQ(milk.LandList[0]->transform().localScale(), nf::Vec3(3, 1, 6));
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(ButtonSprite(farmer), "btn_seed");
  RunSeconds(0.6f);
  ASSERT_TRUE(Press("buttonControl"));
  Run(2);
  EXPECT_EQ(milk.LandList[0]->landStatus, LandStatus::HaveSeed);
  // Nothing to water here: no button, back to walking at full speed.
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(farmer.myState, PlayerState::Normal);
  EXPECT_FLOAT_EQ(farmer.playerSpeed, farmer.SPEED_PER_LEVEL);

  RunSeconds(3.4f);
  EXPECT_EQ(milk.LandList[0]->landStatus, LandStatus::HaveSeed);
  RunSeconds(0.2f);
  EXPECT_EQ(milk.LandList[0]->landStatus, LandStatus::GrowUp);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(ButtonSprite(farmer), "btn_sickle");
  ASSERT_TRUE(Press("buttonControl"));
  Run(2);
  EXPECT_EQ(farmer.myState, PlayerState::Harvesting);
  for (const auto& tool : farmer.ToolList) EXPECT_FALSE(tool->activeSelf());
  EXPECT_EQ(UserData::SuaBoThuHoach, 45);
  EXPECT_EQ(farmer.mainPlayer->SuaBoRow, 3);
}

TEST_F(AreaFarmerTest, TheNearestRanchZoneTakesTheStackAndATieFallsToTheCheeseFactory) {
  struct Case {
    const char* name;
    float barn, butter, cheese;  // distances from the farmer
    int kho, butterHopper, cheeseHopper;
  };
  // One egg piece (20) and one milk piece (20) on his back; the barn takes only the eggs.
  for (const Case& c :
       {Case{"barn nearest", 3, 5, 6, 20, 0, 0}, Case{"butter nearest", 5, 3, 6, 0, 20, 0},
        Case{"cheese nearest", 5, 6, 3, 0, 0, 20},
        Case{"barn and butter tie, cheese near", 2, 2, 3.5f, 0, 0, 20},
        Case{"barn and butter tie, cheese too far", 2, 2, 4.5f, 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::TrungGaThuHoach = 20;
    UserData::SuaBoThuHoach = 20;
    Launch(7, SceneType::Ranch);
    RanchPlayer& farmer = *RanchPlayer::Instance();
    const nf::Vec3 at(-313.5f, 0, -100.f);
    farmer.centerOfZoneSendToBarn->transform().SetPosition(at + nf::Vec3(c.barn, 0, 0));
    farmer.centerOfZoneSendToNhaMayBo->transform().SetPosition(at + nf::Vec3(0, 0, c.butter));
    farmer.centerOfZoneSendToNhaMayPhoMai->transform().SetPosition(at - nf::Vec3(c.cheese, 0, 0));
    Place(farmer, at);
    RunSeconds(1.5f);
    // The factories may have turned some of the milk into blocks meanwhile.
    EXPECT_EQ(UserData::TrungGaKho, c.kho);
    EXPECT_EQ(UserData::SuaBoNhaMay_Bo + 10 * UserData::BoNhaMay, c.butterHopper);
    EXPECT_EQ(UserData::SuaBoNhaMay_PhoMai + 10 * UserData::PhoMaiNhaMay, c.cheeseHopper);
  }
}

TEST_F(AreaFarmerTest, AtCapacityTheRanchFarmerStopsHarvestingAndShowsTheSign) {
  struct Case {
    int carried;
    bool harvests;
  };
  // Stack level 2 carries 70; cheese and butter count with the animals.
  for (const Case& c : {Case{68, true}, Case{70, false}}) {
    SCOPED_TRACE(c.carried);
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    UserData::PlayerStackLv = 2;
    UserData::Coins = 2000;
    UserData::ThitGaThuHoach = c.carried - 10;
    UserData::BoThuHoach = 5;
    UserData::PhoMaiThuHoach = 5;
    Launch(7, SceneType::Ranch);
    RanchPlayer& farmer = *RanchPlayer::Instance();
    TheField& milk = Buy(farmer, "SuaBo_0");
    for (const auto& land : milk.LandList) {
      land->Seeding(true);
      land->ReceiveWater(true);
    }
    Run(2);
    ASSERT_EQ(ButtonSprite(farmer), "btn_sickle");
    ASSERT_TRUE(Press("buttonControl"));
    Run(2);
    EXPECT_EQ(UserData::SuaBoThuHoach, c.harvests ? 45 : 0);
    if (!c.harvests) {
      EXPECT_TRUE(farmer.maxText->activeSelf());
    }
  }
}

TEST_F(AreaFarmerTest, EachFarmersBarnPadOpensTheWindowOnHisOwnBarn) {
  for (SceneType area : {SceneType::Ranch, SceneType::Sea}) {
    SCOPED_TRACE(static_cast<int>(area));
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    Launch(11, area);
    Farmer& farmer = area == SceneType::Ranch ? static_cast<Farmer&>(*RanchPlayer::Instance())
                                              : *SeaPlayer::Instance();
    Place(farmer, farmer.storeOfFarmTrigger->transform().position());
    Run(79);
    EXPECT_FALSE(farmer.uIBarnManager->gameObject().activeSelf());
    Run(2);
    ASSERT_TRUE(farmer.uIBarnManager->gameObject().activeSelf());
    EXPECT_EQ(farmer.uIBarnManager->sceneType, area);
  }
}

TEST_F(AreaFarmerTest, TheSeaFarmerSinksAsHeWadesAndHisStepsTurnWet) {
  Launch(11, SceneType::Sea);
  SeaPlayer& farmer = *SeaPlayer::Instance();
  Place(farmer, nf::Vec3(-513.5f, 0, -88.f));
  RunSeconds(2.f);
  nf::Transform& model = farmer.animator->transform();
  EXPECT_NEAR(model.localPosition().y, 0.2f, 1e-3f);
  EXPECT_FALSE(farmer.Wading());

  // Drag toward the camera: he walks south, into the water.
  Touch(Type::Down, {270, 500});
  Run(1);
  for (int i = 1; i <= 4; ++i) {
    Touch(Type::Move, nf::Vec2(270, 500 + 25 * i));
    Run(1);
  }
  RunSeconds(0.4f);
  EXPECT_FALSE(farmer.Wading());
  EXPECT_GT(PlayCount("SE_Foot_Farm_R"), 0);
  float lastY = model.localPosition().y;
  bool smooth = true;
  while (farmer.transform().position().z > -100.f) {
    Run(1);
    const float y = model.localPosition().y;
    smooth = smooth && y <= lastY + 1e-6f && lastY - y < 0.1f;
    lastY = y;
  }
  EXPECT_TRUE(smooth);
  EXPECT_TRUE(farmer.Wading());
  const int dryInWater = PlayCount("SE_Foot_Farm_R");
  const int wetBefore = PlayCount("SE_Step_water_1") + PlayCount("SE_Step_water_2");
  RunSeconds(0.6f);
  EXPECT_EQ(PlayCount("SE_Foot_Farm_R"), dryInWater);
  EXPECT_GT(PlayCount("SE_Step_water_1") + PlayCount("SE_Step_water_2"), wetBefore);
  Touch(Type::Up, {270, 600});
  RunSeconds(1.f);
  EXPECT_NEAR(model.localPosition().y, -0.5f, 0.01f);
  EXPECT_TRUE(farmer.footIdleEffect->activeSelf());
}

}  // namespace
}  // namespace characters::test
