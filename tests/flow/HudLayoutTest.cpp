// Where the interface puts what the areas build on it: their windows over the HUD's bars and
// buttons and under the notices and the title.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/device/Language.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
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

// A widget's rect in window pixels: left, top, right, bottom.
std::array<float, 4> Box(const nf::RectTransform& r) {
  const auto c = r.WindowCorners(540, 960);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

// Where a label's text is drawn across its rect, at its fitted size, as Box gives it.
std::array<float, 4> TextBox(nf::Label& label) {
  std::array<float, 4> b = Box(label.rectTransform());
  const float rectWidth = label.rectTransform().size().x;
  const float textWidth =
      std::min(rectWidth, label.PreferredSize().x * label.FittedFontSize() / label.fontSize);
  const float unused = (b[2] - b[0]) * (1.f - textWidth / rectWidth);
  if (label.alignment.h == nf::HAlign::Left)
    b[2] -= unused;
  else if (label.alignment.h == nf::HAlign::Right)
    b[0] += unused;
  else {
    b[0] += unused / 2.f;
    b[2] -= unused / 2.f;
  }
  return b;
}

bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// The window's own widgets aside, what is drawn (seen, not faded out) where its close button is.
std::vector<std::string> UnderTheClose(nf::Scene& scene, nf::GameObject& window) {
  const auto close =
      Box(*window.transform().Find("closeButton")->gameObject().GetComponent<nf::RectTransform>());
  std::vector<std::string> out;
  for (nf::Graphic* g : scene.FindObjectsOfType<nf::Graphic>()) {
    if (!g->enabled() || !g->rectTransform().canvas() || g->color.a <= 0.f ||
        nf::CanvasGroup::AlphaAt(g->gameObject()) <= 0.f ||
        Under(g->transform(), window.transform()))
      continue;
    if (Overlap(Box(g->rectTransform()), close)) out.push_back(g->gameObject().name);
  }
  return out;
}

// In every language no text of a window runs under one of the window's buttons (its own aside).
TEST_F(HudLayoutTest, NoButtonCoversTheTextOfAWindow) {
  for (const char* lang : {"zh", "ja", "en"}) {
    SCOPED_TRACE(lang);
    nf::Language::Override(lang);
    Launch();
    for (const char* name : {"uIBarnManager", "uIFactoryManager", "upgradePopup"}) {
      nf::GameObject& window = Object(name);
      window.SetActive(true);
      Run(1);
      std::vector<std::string> covered;
      for (nf::Label* label : scene->FindObjectsOfType<nf::Label>()) {
        if (!Under(label->transform(), window.transform()) || label->text.empty()) continue;
        for (nf::Button* b : scene->FindObjectsOfType<nf::Button>())
          if (Under(b->transform(), window.transform()) &&
              !Under(label->transform(), b->transform()) &&
              Overlap(TextBox(*label), Box(*b->gameObject().GetComponent<nf::RectTransform>())))
            covered.push_back(label->text);
      }
      EXPECT_EQ(covered, std::vector<std::string>{}) << name;
      window.SetActive(false);
    }
  }
  nf::Language::Override("");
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

// Standing at the barn's door, the farmer has the camera on him: the storage signs over the roof
// must still show clear of the HUD's top row.
TEST_F(HudLayoutTest, TheBarnSignsShowBelowTheHudFromTheBarnDoor) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  Object("Player").transform().SetPosition(nf::Vec3(-101.2f, 0.f, -112.1f));  // at the door
  RunSeconds(2.5f);  // the camera has caught up, the loading cover is gone
  const auto* camera = Object("MainCamera").GetComponent<nf::Camera>();
  ASSERT_NE(camera, nullptr);
  float hudBottom = 0.f;
  for (const char* name : {"CoinCounter", "GameLevel", "hudSettingButton"})
    hudBottom = std::max(hudBottom, Box(*Object(name).GetComponent<nf::RectTransform>())[3]);
  int signs = 0;
  for (nf::TextMesh* text : scene->FindObjectsOfType<nf::TextMesh>()) {
    const nf::Transform* sign = text->transform().parent();
    if (text->gameObject().name != "Name" || !sign || !sign->parent() ||
        sign->parent()->gameObject().name != "KhoSigns")
      continue;
    const nf::Vec3 at = camera->WorldToScreenPoint(text->transform().position());
    if (at.z <= 0.f || at.x < 0.f || at.x > 540.f) continue;  // not in view
    ++signs;
    EXPECT_GT(at.y - text->screenLineHeight() / 2.f, hudBottom)
        << sign->gameObject().name << " under the HUD's top row";
  }
  EXPECT_EQ(signs, 6);  // the farm's
}

// Walking round behind the barn, the farmer passes behind those signs: they fade while they
// hide him and come back once he is clear.
TEST_F(HudLayoutTest, TheBarnSignsFadeWhileTheFarmerIsBehindThem) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  nf::GameObject& farmer = Object("Player");
  const auto signAlpha = [&] { return nf::CanvasGroup::AlphaAt(Object("ItemKho[Bap]")); };
  RunSeconds(1.f);
  EXPECT_EQ(signAlpha(), 1.f);
  farmer.transform().SetPosition(nf::Vec3(-96.6f, 0.f, -104.5f));  // behind the barn
  RunSeconds(1.5f);
  EXPECT_LT(signAlpha(), 0.5f);
  farmer.transform().SetPosition(nf::Vec3(-101.2f, 0.f, -112.1f));  // at its door
  RunSeconds(1.5f);
  EXPECT_EQ(signAlpha(), 1.f);
}

// The title has its own settings button and a Start button at the bottom: the play's corner
// button and the drag hint (raised at launch) wait, unseen and untouchable, until play starts.
TEST_F(HudLayoutTest, WidgetsOfPlayWaitForTheTitleToGo) {
  Launch();
  RunSeconds(2.5f);  // the loading cover gone, the drag hint raised
  ASSERT_TRUE(Shown("settingButton"));
  ASSERT_TRUE(Shown("dragTUT"));
  const auto seen = [&](const char* name) {
    nf::GameObject& widget = Object(name);
    float alpha = nf::CanvasGroup::AlphaAt(widget);
    bool touchable = true;
    for (auto* group : widget.GetComponents<nf::CanvasGroup>())
      touchable = touchable && group->blocksRaycasts;
    return alpha > 0.f && touchable;
  };
  EXPECT_FALSE(seen("hudSettingButton"));
  EXPECT_FALSE(seen("dragTUT"));
  ASSERT_TRUE(Press("TitleButtonPlay"));
  Run(1);
  EXPECT_TRUE(seen("hudSettingButton"));
  EXPECT_TRUE(seen("dragTUT"));
}

}  // namespace
}  // namespace flow::test
