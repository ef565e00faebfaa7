/*
 * Follows harvested produce from the throw to its disappearance, then checks bar ingredients and
 * the barn boards. Throw creates a piece from its kind's template and launches it; the tests then
 * step the clock to chosen moments of the flight. Pieces destroy themselves, so those watched over
 * time are held in nf::Handle, which tests false once its object is gone. The board tests write
 * the stored unlock keys first and then call UnlockNewField, which makes the boards count again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "game/characters/RanchPlayer.h"
#include "game/core/Goods.h"
#include "game/core/PrefsUtility.h"
#include "game/farm/Fruit.h"
#include "game/farm/StoreOfFarm.h"
#include "scene/characters/CarriedPieces.h"
#include "scene/farm/BarnBoard.h"
#include "scene/farm/FarmTemplates.h"
#include "tests/farm/FarmFixture.h"

namespace farm::test {
namespace {

using ProduceTest = FarmFixture;

// The returned reference is good only while the piece lives, about two seconds of simulated time;
// keep a Handle to look at it later.
Fruit& Throw(nf::Scene& s, nf::Vec3 from, bool isStaff, FieldType kind = FieldType::Bap) {
  nf::GameObject* obj = s.Instantiate(std::string(Goods::Of(kind).produceTemplate));
  obj->SetActive(true);
  Fruit& fruit = *obj->GetComponent<Fruit>();
  fruit.ThuHoach(from, kind, isStaff);
  return fruit;
}

TEST_F(ProduceTest, TheFarmersProduceFliesToHimAndAWorkersShrinksWhereItLands) {
  Launch();
  const nf::Vec3 plot(-110, 0, -97);
  nf::Handle<Fruit> mine = &Throw(*scene, plot, false);
  nf::Handle<Fruit> workers = &Throw(*scene, plot, true);
  EXPECT_TRUE(mine->body->isKinematic);
  // By 1.2 seconds both pieces have landed: at height 0.5 and at most 3 from the plot along x and
  // z, with a little slack for rounding.
  RunSeconds(1.2f);
  for (const auto& f : {mine, workers}) {
    const nf::Vec3 p = f->transform().position();
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);
    EXPECT_LE(std::abs(p.x - plot.x), 3.f + 1e-3f);
    EXPECT_LE(std::abs(p.z - plot.z), 3.f + 1e-3f);
  }
  const nf::Vec3 landed = workers->transform().position();
  // The piece aims 1.5 above the farmer's position, not at his feet.
  const nf::Vec3 target = farmer->transform().position() + nf::Vec3(0, 1.5f, 0);
  const float way = glm::distance(mine->transform().position(), target);
  RunSeconds(0.7f);  // 0.4 s into the last half second
  // At 1.2 + 0.7 = 1.9 seconds the piece must have covered over nine tenths of the way it had left
  // when lying on the ground.
  EXPECT_LT(glm::distance(mine->transform().position(), target), 0.1f * way);
  EXPECT_LT(glm::distance(workers->transform().position(), landed), 1e-3f);
  EXPECT_LT(workers->transform().localScale().x, 0.1f);
  RunSeconds(0.15f);
  // Now at 2.05 seconds, just past the end of the two second life, both handles have gone empty.
  EXPECT_FALSE(mine);
  EXPECT_FALSE(workers);
}

TEST_F(ProduceTest, RanchProduceFliesToTheRanchFarmer) {
  Launch();
  nf::GameObject& ranch = scene->CreateObject("RanchPlayer");
  ranch.transform().SetPosition(nf::Vec3(-313.5f, 0, -99.75f));
  ranch.AddComponent<RanchPlayer>();
  // One frame lets the new component start before anything is thrown to it.
  Run(1);
  const nf::Vec3 pen(-309, 0, -106);
  nf::Handle<Fruit> eggs = &Throw(*scene, pen, false, FieldType::TrungGa);
  // Late in the last half second but before the end at 2 seconds, so the piece still exists and is
  // nearly there. The pen is about 7.7 from this farmer, so a piece that stayed near it would fail
  // the limit of 1.
  RunSeconds(1.9f);
  ASSERT_TRUE(eggs);
  EXPECT_LT(glm::distance(eggs->transform().position(), nf::Vec3(-313.5f, 1.5f, -99.75f)), 1.f);
}

TEST_F(ProduceTest, AWorkersThrowNeverPlaysTheBubble) {
  Launch();
  // The worker's throws come first because played sounds add up. For the player, one sound in
  // twenty throws is enough, so a single throw may be silent.
  for (int i = 0; i < 20; ++i) Throw(*scene, nf::Vec3(-110, 0, -97), true);
  EXPECT_TRUE(Played().empty());
  for (int i = 0; i < 20; ++i) Throw(*scene, nf::Vec3(-110, 0, -97), false);
  EXPECT_FALSE(Played().empty());
}

TEST_F(ProduceTest, ABarIngredientOfAKindNeverGrownDisappears) {
  Launch();
  PrefsUtility::Store().SetInt(UserData::FruitUnlockedKey(FieldType::Gia), 1);
  auto ingredient = [&](FieldType kind) {
    nf::GameObject* obj = scene->Instantiate(std::string(Goods::Of(kind).pieceTemplate));
    // Set before the piece is activated, so the flag is already in place when the component first
    // runs.
    obj->GetComponent<Fruit>()->IsFruitOfBar = true;
    obj->SetActive(true);
    return nf::Handle<nf::GameObject>(obj);
  };
  nf::Handle<nf::GameObject> grown = ingredient(FieldType::Gia);
  nf::Handle<nf::GameObject> never = ingredient(FieldType::Ot);
  Run(1);
  EXPECT_TRUE(grown);
  EXPECT_FALSE(never);
}

TEST_F(ProduceTest, TheBarnBoardListsTheKindsBoughtAndGrowsWithThem) {
  StoreOfFarm* farmBoard = nullptr;
  StoreOfFarm* ranchBoard = nullptr;
  UserData::FarmBarnLv = 3;
  Launch([&](nf::Scene&, nf::Transform& root) {
    // The pointers are filled while Launch builds the scene, so they are valid only after it
    // returns.
    farmBoard = &BuildBarnBoard(*scene, root, SceneType::Farm);
    ranchBoard = &BuildBarnBoard(*scene, root, SceneType::Ranch);
  });
  EXPECT_EQ(farmBoard->storeLevelLabel[0]->text, "等级.3");
  EXPECT_FALSE(farmBoard->mainGroup->activeSelf());
  EXPECT_EQ(farmBoard->countFruitUnlocked, 0);

  BuyByStanding(Field("LuaMi_0"));
  EXPECT_TRUE(farmBoard->mainGroup->activeSelf());
  // The purchase itself makes the board appear and count; no call to the board is needed.
  EXPECT_EQ(farmBoard->countFruitUnlocked, 1);
  EXPECT_TRUE(farmBoard->itemList[0]->activeSelf());
  EXPECT_FALSE(farmBoard->itemList[1]->activeSelf());
  EXPECT_EQ(farmBoard->mainGroup->transform().localPosition(), nf::Vec3(-11.f, 3.5f, 12.f));

  // The first milk field shows two entries on the ranch board.
  PrefsUtility::Store().SetInt(UserData::FruitUnlockedKey(FieldType::SuaBo), 1);
  // The key is stored first because the board counts what is stored when this call announces a new
  // field.
  UserData::UnlockNewField(static_cast<int32_t>(FieldType::SuaBo));
  EXPECT_EQ(ranchBoard->countFruitUnlocked, 2);
  EXPECT_TRUE(ranchBoard->itemList[3]->activeSelf());
  EXPECT_TRUE(ranchBoard->itemList[4]->activeSelf());

  // Four kinds: the board moves up and out, its centre frame 3.2 high.
  for (FieldType kind : {FieldType::Gia, FieldType::BapCai, FieldType::Bap})
    PrefsUtility::Store().SetInt(UserData::FruitUnlockedKey(kind), 1);
  // Three keys were added but one call is made, and the count goes from 1 to 4: the board recounts
  // the stored kinds instead of adding one per call.
  UserData::UnlockNewField(1);
  EXPECT_EQ(farmBoard->countFruitUnlocked, 4);
  const nf::Vec3 at = farmBoard->mainGroup->transform().localPosition();
  EXPECT_NEAR(glm::distance(at, nf::Vec3(-11.23f, 4.f, 12.23f)), 0.f, 1e-4f);
  EXPECT_NEAR(farmBoard->centerFrame->transform().localScale().y, 3.2f, 1e-4f);
  EXPECT_NEAR(farmBoard->centerFrame->transform().localPosition().y, 6.825f, 1e-4f);
  EXPECT_NEAR(farmBoard->bottomFrame->transform().localPosition().y, 4.85f, 1e-4f);

  farmBoard->UpdateBarnLevelText3D(4);
  EXPECT_EQ(farmBoard->storeLevelLabel[0]->text, "等级.4");
}

}  // namespace
}  // namespace farm::test
