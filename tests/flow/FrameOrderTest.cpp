#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/bar/Brothery.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/delivery/CarManager.h"
#include "game/delivery/DeliveryCar.h"
#include "game/delivery/RanchCarManager.h"
#include "game/delivery/SeaCarManager.h"
#include "game/delivery/Vendor.h"
#include "game/farm/TheField.h"
#include "game/storage/NhaMayMi.h"
#include "game/store/PlayerStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class FrameOrderTest : public GameSceneFixture {
 protected:
  // Where the first component of type T stands in the scene's creation (= update) order.
  template <typename T>
  size_t First() const {
    const std::vector<nf::Component*> all = scene->FindObjectsOfType<nf::Component>(true);
    for (size_t i = 0; i < all.size(); ++i)
      if (dynamic_cast<T*>(all[i])) return i;
    ADD_FAILURE() << "no " << nf::ReadableTypeName(typeid(T));
    return all.size();
  }
};

// The build order is the update order: who acts first where two compete for a pile or coins.
TEST_F(FrameOrderTest, TheBuildOrderPutsEachCompetitorWhereTheSceneSays) {
  Launch();
  EXPECT_LT(First<GameManager>(), First<NhaMayMi>());
  // Farm: the factory and the cars before the fields and the farmer.
  EXPECT_LT(First<NhaMayMi>(), First<CarManager>());
  EXPECT_LT(First<DeliveryCar>(), First<TheField>());
  EXPECT_LT(First<TheField>(), First<Player>());
  // Ranch and seaside: the cars before the area's farmer, the areas in their order.
  EXPECT_LT(First<Player>(), First<RanchCarManager>());
  EXPECT_LT(First<RanchCarManager>(), First<RanchPlayer>());
  EXPECT_LT(First<RanchPlayer>(), First<SeaCarManager>());
  EXPECT_LT(First<SeaCarManager>(), First<SeaPlayer>());
  // Store: the manager, the walker, then the stalls in their number order; the bar; the vendors.
  EXPECT_LT(First<SeaPlayer>(), First<StoreManager>());
  EXPECT_LT(First<StoreManager>(), First<PlayerStore>());
  EXPECT_LT(First<PlayerStore>(), First<TheStore>());
  const std::vector<TheStore*> stalls = scene->FindObjectsOfType<TheStore>(true);
  for (size_t i = 1; i < stalls.size(); ++i)
    EXPECT_LT(stalls[i - 1]->MyLevel, stalls[i]->MyLevel) << i;
  EXPECT_LT(First<TheStore>(), First<Brothery>());
  EXPECT_LT(First<Brothery>(), First<Vendor>());
}

// A full counter that the walker and a thief reach in one frame: the walker collects in his
// Update, the thief looks at the counter in his routine after every Update, so the walker wins
// that frame; one frame later the counter is the thief's.
class CounterRaceTest : public FrameOrderTest {
 protected:
  // The same fresh game each time: one stall whose counter tempts a thief; the walker steps onto
  // its coin zone just before frame `walkerAt` (never, without one). The frame the counter was
  // stolen in, if within half a minute.
  std::optional<int> Race(std::optional<int> walkerAt) {
    scene.reset();
    UserData::ResetForTests();
    UserData::Install(store = std::make_shared<nf::MemoryKeyValueStore>());
    nf::Clock::Set({nf::Clock::TicksFromCivil({2026, 6, 1, 12, 0, 0, 0}), std::nullopt});
    nf::Random::Seed(kSeed);
    UserData::TutorialIndex = 12;
    UserData::IsBarTutorial = 0;
    UserData::GameLevel = 2;
    UserData::StoreUnlockedId = 1;
    UserData::SaveStore(0, StoreData{1, 1, 0, 600, 30, 1});
    UserData::Coins = 0;
    Launch();
    gm->FinishedInterStoreClick();
    gm->WasShowPopupOutOfVegetable = true;  // no noodles, and no notice of it
    stall = Object("TheStore[0]").GetComponent<TheStore>();
    const nf::Vec3 zone = Child(*stall, "coinZone").transform().position();
    PlayerStore& walker = *scene->FindObjectOfType<PlayerStore>();
    for (int frame = 0; frame < 30 * 60; ++frame) {
      if (walkerAt && frame == *walkerAt) walker.transform().SetPosition(zone);
      Run(1);
      if (stall->wasStolen) return frame;
    }
    return std::nullopt;
  }

  static constexpr uint64_t kSeed = 5;
  TheStore* stall = nullptr;
};

TEST_F(CounterRaceTest, TheWalkerWinsTheFrameTheThiefReachesTheCounter) {
  const std::optional<int> theft = Race(std::nullopt);
  ASSERT_TRUE(theft.has_value()) << "no thief came";
  EXPECT_EQ(UserData::Coins, 0);

  EXPECT_EQ(Race(*theft), std::nullopt);
  EXPECT_EQ(UserData::Coins, 600);

  EXPECT_EQ(Race(*theft + 1), theft);
  EXPECT_EQ(UserData::Coins, 0);
}

}  // namespace
}  // namespace flow::test
