// Where the interface puts what the areas build on it: their windows over the HUD's bars and
// buttons and under the notices and the title.
#include <vector>

#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class HudLayoutTest : public GameSceneFixture {
 protected:
  // Drawing order of the canvas's children of that name (the three barns share theirs).
  std::vector<int> Layers(const std::string& name) {
    std::vector<int> layers;
    for (nf::Transform* child : Object("Hud").transform().children())
      if (child->gameObject().name == name) layers.push_back(child->GetSiblingIndex());
    return layers;
  }
};

TEST_F(HudLayoutTest, AreaWindowsDrawOverTheBarsAndUnderTheNoticesAndTheTitle) {
  Launch();
  const char* windows[] = {"uIBarnManager", "uIFactoryManager", "upgradePopup",
                           "popupOutOfVegetable", "StoreItemAmountManager"};
  const char* below[] = {"CoinCounter", "GameLevel", "GridButton", "ButtonGoToBar",
                         "buttonControl"};
  const char* above[] = {"areaStatusNotify", "levelUpManager", "Title"};
  for (const char* window : windows) {
    ASSERT_FALSE(Layers(window).empty()) << window;
    for (int layer : Layers(window)) {
      for (const char* name : below) {
        ASSERT_EQ(Layers(name).size(), 1u) << name;
        EXPECT_GT(layer, Layers(name)[0]) << window << " over " << name;
      }
      for (const char* name : above) {
        ASSERT_EQ(Layers(name).size(), 1u) << name;
        EXPECT_LT(layer, Layers(name)[0]) << window << " under " << name;
      }
    }
  }
}

}  // namespace
}  // namespace flow::test
