#include <gtest/gtest.h>

#include <vector>

#include "game/bar/Brothery.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/delivery/CarManager.h"
#include "game/delivery/DeliveryCar.h"
#include "game/delivery/RanchCarManager.h"
#include "game/delivery/SeaCarManager.h"
#include "game/farm/TheField.h"
#include "game/storage/NhaMayMi.h"
#include "game/store/PlayerStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheCustomer.h"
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
  // Store: the manager, the walker, then the stalls in their number order; the bar last.
  EXPECT_LT(First<SeaPlayer>(), First<StoreManager>());
  EXPECT_LT(First<StoreManager>(), First<PlayerStore>());
  EXPECT_LT(First<PlayerStore>(), First<TheStore>());
  const std::vector<TheStore*> stalls = scene->FindObjectsOfType<TheStore>(true);
  for (size_t i = 1; i < stalls.size(); ++i)
    EXPECT_LT(stalls[i - 1]->MyLevel, stalls[i]->MyLevel) << i;
  EXPECT_LT(First<TheStore>(), First<Brothery>());
}

}  // namespace
}  // namespace flow::test
