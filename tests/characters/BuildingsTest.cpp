// Buildings in the built scene, as the player meets them: the farmer walks round the barn
// rather than through it, the street's walker round a bought stall, and a building between the
// camera and the farmer fades while he is behind it; what is bought is celebrated.
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/OccluderFade.h"
#include "game/characters/Player.h"
#include "game/core/StoreData.h"
#include "game/flow/GameManager.h"
#include "game/presentation/Celebration.h"
#include "game/presentation/PriceAboveWalker.h"
#include "game/store/PlayerStore.h"
#include "game/store/TheSecurity.h"
#include "game/store/TheStore.h"
#include "game/store/TheThief.h"
#include "tests/support/BuiltScene.h"
#include "tests/support/SoundGameFixture.h"

namespace characters::test {
namespace {

using nf::test::kBarn, nf::test::kBarnHalfX, nf::test::kBarnHalfZ, nf::test::kFeet;
const nf::Vec2 kFinger(270, 600);

class BuildingsTest : public nf::test::SoundGameFixture {
 protected:
  BuildingsTest() : SoundGameFixture({}) {}

  void Launch() {
    scene = nf::test::BuiltSceneAfterTutorial();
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

  // The street with its front row bought, level-1 stalls.
  void LaunchFrontRow() {
    nf::test::SaveFrontRowBought();
    Launch();
    ASSERT_TRUE(Press("ListButton[3]"));
    RunSeconds(1.f);
  }
  // Whether `p` lies in a front-row counter: the model's half width, and how far its front and
  // the keeper behind it reach.
  bool InAStall(nf::Vec3 p) const {
    constexpr float kHalfWidth = 2.8f * 1.15f / 2, kFront = 0.925f * 1.15f, kBack = 1.15f * 1.15f;
    for (int i = 0; i < 5; ++i) {
      const nf::Vec3 d = p - Object("TheStore[" + std::to_string(i) + "]").transform().position();
      if (std::abs(d.x) < kHalfWidth && d.z > -kFront && d.z < kBack) return true;
    }
    return false;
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

TEST_F(BuildingsTest, ThePriceToPayFloatsOverTheWalkersHeadWhileHeStandsOnItsSpot) {
  UserData::StoreUnlockedId = 1;
  UserData::SaveStore(0, StoreData{.storeStatus = 1, .storeLevel = 1, .speedLevel = 1});
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(1.f);
  PlayerStore& walker = *Object("PlayerStore").GetComponent<PlayerStore>();
  nf::Transform& stall = Object("TheStore[1]").transform();
  nf::Transform* label = stall.Find("priceLabel");
  ASSERT_NE(label, nullptr);
  const float onTheGround = label->position().y;
  EXPECT_LT(onTheGround, 0.2f);

  Place(walker, stall.position() + nf::Vec3(0, 0, -4));
  Walk({0, -80}, 0.65f);
  RunSeconds(0.5f);
  ASSERT_LT(glm::distance(At(walker), stall.position()), PriceAboveWalker::kOnSpot);
  EXPECT_NEAR(label->position().x, At(walker).x, 0.01f);
  EXPECT_NEAR(label->position().y, PriceAboveWalker::kRaise, 0.01f);

  // Off the spot it lies back down where it was.
  Walk({0, 80}, 0.6f);
  RunSeconds(0.5f);
  EXPECT_NEAR(label->position().y, onTheGround, 1e-4f);
}

TEST_F(BuildingsTest, ABoughtStallThrowsABurstOfConfettiThatIsSoonGone) {
  UserData::StoreUnlockedId = 1;
  UserData::SaveStore(0, StoreData{.storeStatus = 1, .storeLevel = 1, .speedLevel = 1});
  UserData::Coins = 5000;
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(1.f);
  PlayerStore& walker = *Object("PlayerStore").GetComponent<PlayerStore>();
  nf::Transform& stall = Object("TheStore[1]").transform();
  Place(walker, stall.position() + nf::Vec3(0, 0, -4));
  EXPECT_EQ(scene->Find("Celebration"), nullptr);
  Walk({0, -80}, 0.65f);
  const auto bought = [] { return UserData::LoadStore(1)->storeStatus == 1; };
  for (int frame = 0; frame < 600 && !bought(); ++frame) Run(1);
  ASSERT_TRUE(bought());

  nf::GameObject* burst = scene->Find("Celebration");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().children().size(), static_cast<size_t>(Celebration::kPieces));
  EXPECT_LT(glm::distance(burst->transform().position(), stall.position()), 1.f);
  RunSeconds(Celebration::kSeconds + 0.1f);
  EXPECT_EQ(scene->Find("Celebration"), nullptr);
}

// The farm's and the street's grounds overlap in one plane: only the area on screen draws its
// own, or the other shows through it in stripes. Both keep holding up what stands on them.
TEST_F(BuildingsTest, OnlyTheGroundOfTheAreaOnScreenIsDrawn) {
  Launch();
  const auto drawn = [&](const std::string& ground) {
    return Object(ground).GetComponent<nf::MeshRenderer>()->visible;
  };
  EXPECT_TRUE(drawn("FarmGround"));
  EXPECT_FALSE(drawn("StoreGround"));
  ASSERT_TRUE(Press("ListButton[3]"));
  RunSeconds(1.f);
  EXPECT_TRUE(drawn("StoreGround"));
  EXPECT_FALSE(drawn("FarmGround"));
  EXPECT_TRUE(Object("FarmGround").activeInHierarchy());
}

TEST_F(BuildingsTest, AThiefRunsRoundTheStallsBetweenTheStreetsEndAndHisCounter) {
  // The far one's counter tempts him, the others stand between it and the end of the street he
  // comes in from.
  LaunchFrontRow();
  TheThief& thief = *scene->FindObjectOfType<TheThief>(true);
  TheStore& target = *Object("TheStore[0]").GetComponent<TheStore>();
  // Each seed sends him in along another line: on the stalls' row, or a little off it.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    nf::Random::Seed(seed);
    thief.SetTarget(target, 30);
    bool reached = false;
    for (int frame = 0; frame < 60 * 30 && thief.IsOut(); ++frame) {
      Run(1);
      ASSERT_FALSE(InAStall(thief.transform().position())) << frame;
      reached =
          reached || glm::distance(thief.transform().position(),
                                   target.transform().position() + TheThief::kAtCounter) < 0.01f;
    }
    EXPECT_TRUE(reached);
    EXPECT_FALSE(thief.IsOut());
  }
}

TEST_F(BuildingsTest, TheGuardsPatrolGoesRoundTheStallsOnHisBeat) {
  LaunchFrontRow();
  TheSecurity& guard = *scene->FindObjectOfType<TheSecurity>(true);
  guard.transform().SetPosition(nf::Vec3(-44.f, 0.2f, -66.f));
  guard.gameObject().SetActive(true);
  // Two minutes of patrol points all over his beat, the front row's stalls among them.
  int crossings = 0;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    Run(1);
    crossings += InAStall(guard.transform().position()) ? 1 : 0;
  }
  EXPECT_EQ(crossings, 0);
}

}  // namespace
}  // namespace characters::test
