// Where the interface puts what the areas build on it: their windows over the HUD's bars and
// buttons and under the notices and the title.
#include <algorithm>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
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

bool Under(const nf::Transform& t, const nf::Transform& root) {
  for (const nf::Transform* p = &t; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// The window's own widgets aside, what is drawn (seen, not faded out) where its close button is.
std::vector<std::string> UnderTheClose(nf::Scene& scene, nf::GameObject& window) {
  const auto box = [](const nf::RectTransform& r) {
    const auto c = r.WindowCorners(540, 960);
    return std::array<float, 4>{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
  };
  const auto close =
      box(*window.transform().Find("closeButton")->gameObject().GetComponent<nf::RectTransform>());
  std::vector<std::string> out;
  for (nf::Graphic* g : scene.FindObjectsOfType<nf::Graphic>()) {
    if (!g->enabled() || !g->rectTransform().canvas() || g->color.a <= 0.f ||
        nf::CanvasGroup::AlphaAt(g->gameObject()) <= 0.f ||
        Under(g->transform(), window.transform()))
      continue;
    const auto b = box(g->rectTransform());
    if (b[0] < close[2] && close[0] < b[2] && b[1] < close[3] && close[1] < b[3])
      out.push_back(g->gameObject().name);
  }
  return out;
}

TEST_F(HudLayoutTest, NoButtonOfTheHudShowsUnderAWindowsCloseButton) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  gm->CallCookingButton();  // the go-to-bar button in the top-right corner
  RunSeconds(2.5f);         // the loading cover gone
  ASSERT_TRUE(Shown("ButtonGoToBar"));
  for (const char* name : {"uIBarnManager", "uIFactoryManager"}) {
    nf::GameObject& window = Object(name);
    window.SetActive(true);
    Run(1);
    EXPECT_EQ(UnderTheClose(*scene, window), std::vector<std::string>{}) << name;
    window.SetActive(false);
    Run(1);
    for (const char* corner : {"ButtonGoToBar", "hudSettingButton"})
      EXPECT_EQ(nf::CanvasGroup::AlphaAt(Object(corner)), 1.f) << corner << " back after " << name;
  }
}

}  // namespace
}  // namespace flow::test
