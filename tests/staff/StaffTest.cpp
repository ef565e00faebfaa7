// Hired farm workers in the built scene, from saved games set up as the player would have them:
// which group a hire takes, the field walk over one or several bought fields, when a full stack
// sets off, the noodle factory's hopper deciding the wheat worker's errand, and the way round
// the barn and the factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/staff/StaffManager.h"
#include "game/staff/TheStaff.h"
#include "scene/GameScene.h"
#include "scene/kit/SceneKit.h"
#include "tests/support/SoundGameFixture.h"

namespace staff::test {
namespace {

using Step = TheStaff::StepType;

class StaffTest : public nf::test::SoundGameFixture {
 protected:
  StaffTest() : SoundGameFixture({.clips = {}}) {}

  // A game at `level`, past its tutorial, with these fields bought and `hired` workers; run
  // until the crew has hired them.
  void Launch(const std::vector<std::string>& bought, int hired = 0, int level = 3) {
    UserData::GameLevel = level;
    UserData::TutorialIndex = 12;
    for (const std::string& field : bought) UserData::SaveField(field, {1, 9, 0});
    UserData::FarmStaff = hired;
    scene = std::make_unique<nf::Scene>();
    BuildGameScene(*scene);
    Run(1);
    RunSeconds(1.5f);
    crew = StaffManager::Instance();
    ASSERT_NE(crew, nullptr);
  }
  TheStaff& Worker(size_t i) {
    auto* worker = dynamic_cast<TheStaff*>(crew->StaffList.at(i).Get());
    if (!worker) throw std::runtime_error("no farm worker " + std::to_string(i));
    return *worker;
  }
  nf::Vec3 FieldAt(const std::string& name) { return Object(name).transform().position(); }
  // Frames until `done`, at most `seconds` of game time; whether it came.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
      if (done()) return true;
      Run(1);
    }
    return done();
  }

  StaffManager* crew = nullptr;
};

struct HireCase {
  std::vector<std::string> bought;
  // The kind of each hire in turn; none for one that finds no group.
  std::vector<std::optional<FieldType>> hires;
};

void PrintTo(const HireCase& c, std::ostream* os) {
  *os << "bought:";
  for (const std::string& field : c.bought) *os << " " << field;
}

class HireTest : public StaffTest, public ::testing::WithParamInterface<HireCase> {};

TEST_P(HireTest, EachHireTakesTheFirstFreeGroupWithABoughtFieldOrStandsIdle) {
  const HireCase& c = GetParam();
  Launch(c.bought);
  int free = static_cast<int>(c.bought.size());
  ASSERT_EQ(crew->CountNewTask(), free);
  for (size_t i = 0; i < c.hires.size(); ++i) {
    // The barn window's hire button raises the count: the worker appears at once.
    UserData::FarmStaff = static_cast<int>(i) + 1;
    ASSERT_EQ(crew->StaffList.size(), i + 1);
    TheStaff& worker = Worker(i);
    EXPECT_EQ(worker.isStartWorking ? std::optional(worker.fieldType) : std::nullopt, c.hires[i]);
    Run(1);
    EXPECT_EQ(Child(worker, "noFieldSign").activeSelf(), !c.hires[i].has_value());
    if (c.hires[i]) --free;
    EXPECT_EQ(crew->CountNewTask(), free);
  }
  // The last one found no group: it stays where it was hired.
  TheStaff& idle = Worker(c.hires.size() - 1);
  const nf::Vec3 at = idle.transform().position();
  RunSeconds(5);
  EXPECT_EQ(idle.transform().position(), at);
}

INSTANTIATE_TEST_SUITE_P(
    Farm, HireTest,
    ::testing::Values(HireCase{{}, {std::nullopt}},
                      HireCase{{"Gia_0"}, {FieldType::Gia, std::nullopt}},
                      // Wheat comes first in the farm's groups, whatever field of it is bought.
                      HireCase{{"Gia_0", "LuaMi_1"},
                               {FieldType::LuaMi, FieldType::Gia, std::nullopt}}));

struct WalkCase {
  std::vector<std::string> bought;
  // The path indices the worker walks to.
  std::set<int> visited;
};

void PrintTo(const WalkCase& c, std::ostream* os) { PrintTo(HireCase{c.bought, {}}, os); }

class FieldWalkTest : public StaffTest, public ::testing::WithParamInterface<WalkCase> {};

// The bean-sprout group's fields run west from the middle path; unbought ones are passed over.
TEST_P(FieldWalkTest, WalksToEachBoughtFieldOfItsGroupInTurn) {
  Launch(GetParam().bought, 1, 5);
  TheStaff& worker = Worker(0);
  ASSERT_EQ(worker.fieldType, FieldType::Gia);
  EXPECT_EQ(worker.unlockedCount, static_cast<int>(GetParam().bought.size()));
  std::set<int> visited;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (worker.stepType == Step::BackToField) visited.insert(worker.workingIdx);
    Run(1);
  }
  EXPECT_EQ(visited, GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Farm, FieldWalkTest,
                         ::testing::Values(WalkCase{{"Gia_0", "Gia_2"}, {0, 2}},
                                           WalkCase{{"Gia_0", "Gia_1", "Gia_2"}, {0, 1, 2}},
                                           // It sets out for the group's first field and comes
                                           // back to it at every wrap, bought or not.
                                           WalkCase{{"Gia_1", "Gia_2"}, {0, 1, 2}}));

TEST_F(StaffTest, WithOneBoughtFieldTheWorkerPacesAcrossItsMiddle) {
  Launch({"Gia_1"}, 1, 4);
  TheStaff& worker = Worker(0);
  ASSERT_EQ(worker.unlockedCount, 1);
  const nf::Vec3 middle = FieldAt("Gia_1");
  bool near = false, far = false;
  for (int frame = 0; frame < 40 * 60; ++frame) {
    Run(1);
    if (worker.stepType != Step::BackToField || worker.isWaitingStore) continue;
    const nf::Vec3 at = worker.transform().position();
    near = near || glm::distance(at, middle + nf::Vec3(0, 0, -1.5f)) < 0.1f;
    far = far || glm::distance(at, middle + nf::Vec3(0, 0, 1.5f)) < 0.1f;
  }
  EXPECT_TRUE(near);
  EXPECT_TRUE(far);
}

class CapacityTest : public StaffTest, public ::testing::WithParamInterface<int> {};

// A corn worker sets off for the barn with the first harvest that brings its stack to H
// (level × 20 + 30), not before.
TEST_P(CapacityTest, ACornWorkerSetsOffOnceItsStackReachesCapacity) {
  UserData::FarmStaffStackLv = GetParam();
  const int32_t h = GetParam() * 20 + 30;
  Launch({"Bap_0"}, 1);
  TheStaff& worker = Worker(0);
  ASSERT_EQ(worker.fieldType, FieldType::Bap);
  EXPECT_EQ(worker.Capacity(), h);
  int32_t before = 0, now = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (UserData::BapThuHoachStaff != now)
          before = std::exchange(now, UserData::BapThuHoachStaff);
        return worker.stepType == Step::ToBarn;
      },
      600));
  EXPECT_GE(now, h);
  EXPECT_LT(before, h);
  // And it gets there: the corn reaches the barn.
  EXPECT_TRUE(RunUntil([] { return UserData::BapKho > 0; }, 60));
}

INSTANTIATE_TEST_SUITE_P(StackLevels, CapacityTest, ::testing::Values(1, 5));

struct HopperCase {
  int32_t capacityLevel;
  int32_t hopper;
  Step next;
};

void PrintTo(const HopperCase& c, std::ostream* os) {
  *os << "level " << c.capacityLevel << ", hopper " << c.hopper;
}

class HopperTest : public StaffTest, public ::testing::WithParamInterface<HopperCase> {};

// A full wheat worker takes its wheat to the factory while the hopper has room
// (level × 50 + 50), and with the hopper full fetches noodles instead.
TEST_P(HopperTest, AFullWheatWorkerFeedsTheHopperWhileItHasRoom) {
  const HopperCase& c = GetParam();
  UserData::LuaMiCapacity = c.capacityLevel;
  // Full: 36 wheat, and a pack's 14 would not fit in 50.
  UserData::LuaMiThuHoachStaff = 36;
  Launch({"LuaMi_0"}, 1);
  TheStaff& worker = Worker(0);
  ASSERT_TRUE(RunUntil(
      [&] {
        // Held where it is: the factory would otherwise work the hopper down.
        UserData::LuaMiNhaMay = c.hopper;
        return worker.stepType != Step::BackToField;
      },
      300));
  EXPECT_EQ(worker.stepType, c.next);
}

INSTANTIATE_TEST_SUITE_P(Farm, HopperTest,
                         ::testing::Values(HopperCase{1, 99, Step::ToFactory},
                                           HopperCase{1, 100, Step::ToRamen},
                                           HopperCase{2, 100, Step::ToFactory},
                                           HopperCase{2, 150, Step::ToRamen}));

// Three minutes of wheat through the factory to the barn, and never a step inside either.
TEST_F(StaffTest, TheWheatWorkerWalksRoundTheBarnAndTheFactory) {
  Launch({"LuaMi_0", "LuaMi_1"}, 1);
  TheStaff& worker = Worker(0);
  // The barn's and the factory's walls, as the farmer meets them.
  const std::vector<Footprint> buildings = SolidFootprints(Object("Farm"));
  ASSERT_EQ(buildings.size(), 2u);
  const int32_t stored = UserData::VatMiCuaHang;
  for (int frame = 0; frame < 180 * 60; ++frame) {
    Run(1);
    const nf::Vec3 at = worker.transform().position();
    for (const Footprint& f : buildings)
      ASSERT_FALSE(at.x > f.minX && at.x < f.maxX && at.z > f.minZ && at.z < f.maxZ)
          << "inside a building at " << at.x << ", " << at.z << " on frame " << frame;
  }
  // Noodles went through the barn to the store meanwhile.
  EXPECT_GT(UserData::VatMiKho + UserData::VatMiCuaHang, stored);
}

}  // namespace
}  // namespace staff::test
