// Buildings in the built scene, as the player meets them: the farmer walks round the barn
// rather than through it, the street's walker round a bought stall, and a building between the
// camera and the farmer fades while he is behind it.
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/OccluderFade.h"
#include "game/characters/Player.h"
#include "game/core/StoreData.h"
#include "game/flow/GameManager.h"
#include "game/store/PlayerStore.h"
#include "scene/GameScene.h"
#include "tests/support/SoundGameFixture.h"

namespace characters::test {
namespace {

// The farm's barn: its middle, and the half of its walls' length along x and z.
const nf::Vec3 kBarn(-98.5f, 0, -108.f);
constexpr float kBarnHalfX = 3.1f * 2.3f / 2, kBarnHalfZ = 2.6f * 2.3f / 2;
constexpr float kFeet = 0.5f;
const nf::Vec2 kFinger(270, 600);

class BuildingsTest : public nf::test::SoundGameFixture {
 protected:
  BuildingsTest() : SoundGameFixture({}) {}

  void Launch() {
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
    scene = std::make_unique<nf::Scene>();
    BuildGameScene(*scene);
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Run(1);
  }
  // The finger put down and moved `by` window pixels, then held there for `seconds`.
  void Walk(nf::Vec2 by, float seconds) {
    Drag(kFinger, kFinger + by);
    RunSeconds(seconds);
    Lift(kFinger + by);
  }
  nf::Vec3 At(const nf::Component& walker) const { return walker.transform().position(); }
  // Put down at `world`, with time for the camera to settle on him: the finger steers by the
  // ground it points at, which moves while the camera does.
  void Place(nf::Component& walker, nf::Vec3 world) {
    walker.transform().SetPosition(world);
    RunSeconds(1.5f);
  }

  GameManager* gm = nullptr;
};

TEST_F(BuildingsTest, TheFarmerStopsAtTheBarnsWallAndSlidesAlongItRoundItsCorner) {
  Launch();
  Player& farmer = *Player::Instance();
  Place(farmer, kBarn + nf::Vec3(0, 0, -kBarnHalfZ - 3));

  // Straight at the south wall: he stops with his feet against it.
  Walk({0, -80}, 2.f);
  EXPECT_NEAR(At(farmer).z, kBarn.z - kBarnHalfZ - kFeet, 0.05f);
  EXPECT_NEAR(At(farmer).x, kBarn.x, 0.05f);

  // Slantwise, up and to the left: he keeps to the wall, westward, past its corner; from there
  // the way north is open.
  RunSeconds(1.f);
  Walk({-60, -60}, 0.4f);
  EXPECT_NEAR(At(farmer).z, kBarn.z - kBarnHalfZ - kFeet, 0.05f);
  EXPECT_LT(At(farmer).x, kBarn.x - 1.f);
  RunSeconds(1.f);
  Walk({-60, -60}, 0.4f);
  EXPECT_LT(At(farmer).x, kBarn.x - kBarnHalfX - kFeet);
  RunSeconds(1.f);
  Walk({0, -80}, 1.f);
  EXPECT_GT(At(farmer).z, kBarn.z);
}

TEST_F(BuildingsTest, TheBarnFadesWhileTheFarmerIsBehindItAndComesBackWhenHeLeaves) {
  Launch();
  Player& farmer = *Player::Instance();
  nf::MeshRenderer* found = nullptr;
  for (nf::MeshRenderer* mesh : scene->FindObjectsOfType<nf::MeshRenderer>())
    if (mesh->model == "barn" && glm::distance(mesh->transform().position(), kBarn) < 0.1f)
      found = mesh;
  ASSERT_NE(found, nullptr);
  nf::MeshRenderer& barn = *found;
  EXPECT_EQ(barn.tint.a, 1.f);

  // North of the barn, between it and the noodle factory: hidden by its roof.
  Place(farmer, kBarn + nf::Vec3(1.5f, 0, kBarnHalfZ + 3));
  EXPECT_EQ(barn.tint.a, OccluderFade::kFaded);

  // Off to the west, in plain sight.
  Place(farmer, kBarn + nf::Vec3(-15, 0, kBarnHalfZ + 3));
  EXPECT_EQ(barn.tint.a, 1.f);
}

TEST_F(BuildingsTest, TheStreetsWalkerGoesRoundABoughtStallButStandsOnALockedOnesPrice) {
  // The first stall bought, the second for sale.
  UserData::StoreUnlockedId = 1;
  UserData::SaveStore(0, StoreData{.storeStatus = 1, .storeLevel = 1, .speedLevel = 1});
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(1.f);
  ASSERT_EQ(gm->sceneType, SceneType::Store);
  PlayerStore& walker = *Object("PlayerStore").GetComponent<PlayerStore>();

  // Up the street into the bought stall's front: he stops at its counter.
  const nf::Vec3 bought = Object("TheStore[0]").transform().position();
  Place(walker, bought + nf::Vec3(0, 0, -4));
  Walk({0, -80}, 1.5f);
  EXPECT_LT(At(walker).z, bought.z - 0.8f);
  EXPECT_GT(At(walker).z, bought.z - 1.8f);

  // The one for sale has no stall yet: he walks onto its price spot.
  const nf::Vec3 forSale = Object("TheStore[1]").transform().position();
  Place(walker, forSale + nf::Vec3(0, 0, -4));
  Walk({0, -80}, 0.65f);
  EXPECT_NEAR(At(walker).z, forSale.z, 0.6f);
}

}  // namespace
}  // namespace characters::test
