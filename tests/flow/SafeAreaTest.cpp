// Everything the interface shows (buttons, counters, labels, popup frames once they have popped
// in) stays inside the safe area (status bar, notch, home indicator) on each phone shape, whether
// the game starts at that shape or the window is turned into it after the scene is built.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
  nf::SafeInsets insets;
};

// 9:16, 9:19.5, 9:20 and 3:4 portrait, with insets as such phones report them.
constexpr std::array<Shape, 4> kShapes{{{"9x16", 540, 960, {24, 0, 0, 0}},
                                        {"9x19_5", 540, 1170, {59, 0, 34, 0}},
                                        {"9x20", 540, 1200, {52, 0, 30, 0}},
                                        {"3x4", 768, 1024, {24, 0, 20, 0}}}};

struct Case {
  Shape shape;
  bool resized;  // built in a 540 x 960 window that then takes the shape
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.shape.name << (c.resized ? ", resized into" : "");
}

class SafeAreaTest : public GameSceneFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    nf::Screen::SetSafeInsets(shape().insets);
    if (!GetParam().resized) nf::Screen::Set(shape().width, shape().height);
  }
  void TearDown() override {
    GameSceneFixture::TearDown();
    nf::Screen::Reset();
  }
  const Shape& shape() const { return GetParam().shape; }

  void LaunchInShape() {
    Launch();
    scene->Service<nf::UiSystem>();  // lays the interface out each frame, as in the app
    if (GetParam().resized) {
      nf::Screen::Set(shape().width, shape().height);
      Run(1);
    }
  }

  // Every drawn widget of the interface (seen, not faded out, not parked beyond the window's edge
  // to slide in later, not a backdrop over the whole screen) that reaches outside the safe area.
  std::vector<std::string> Outside() {
    const Shape& s = shape();
    const float left = static_cast<float>(s.insets.left);
    const float top = static_cast<float>(s.insets.top);
    const float right = static_cast<float>(s.width - s.insets.right);
    const float bottom = static_cast<float>(s.height - s.insets.bottom);
    constexpr float kSlack = 0.5f;  // rounding of the canvas scale
    std::vector<std::string> out;
    for (nf::Graphic* g : scene->FindObjectsOfType<nf::Graphic>()) {
      const nf::RectTransform& rect = g->rectTransform();
      if (!g->enabled() || !rect.canvas() || g->color.a <= 0.f ||
          nf::CanvasGroup::AlphaAt(g->gameObject()) <= 0.f)
        continue;
      const auto corners = rect.WindowCorners(s.width, s.height);
      const auto [minX, maxX] =
          std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      const auto [minY, maxY] =
          std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      const bool backdrop = minX <= left && maxX >= right && minY <= top && maxY >= bottom;
      if (backdrop) continue;
      const bool parked = maxX <= 0.f || minX >= static_cast<float>(s.width) || maxY <= 0.f ||
                          minY >= static_cast<float>(s.height);
      if (!parked && (minX < left - kSlack || maxX > right + kSlack || minY < top - kSlack ||
                      maxY > bottom + kSlack))
        out.push_back(g->gameObject().name);
    }
    return out;
  }

  // Shows one of the area windows as standing on its pad would, and lets it pop in.
  void Open(const std::string& window) {
    Object(window).SetActive(true);
    RunSeconds(0.6f);
  }
  void Close(const std::string& window) {
    Object(window).SetActive(false);
    Run(1);
  }
};

TEST_P(SafeAreaTest, EverythingShownLiesInsideTheSafeArea) {
  LaunchInShape();
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "on the title";
  ASSERT_TRUE(Press("settingButton"));
  RunSeconds(0.6f);
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "with the settings open";
  ASSERT_TRUE(Press("TitleButtonSettingClose"));
  RunSeconds(0.6f);
  ASSERT_TRUE(Press("TitleButtonPlay"));
  RunSeconds(2.f);
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "in play";
  for (const char* window : {"uIBarnManager", "uIFactoryManager", "upgradePopup"}) {
    Open(window);
    EXPECT_EQ(Outside(), std::vector<std::string>{}) << "with " << window << " open";
    Close(window);
  }
  ASSERT_TRUE(Press("hudSettingButton"));
  RunSeconds(0.6f);
  EXPECT_EQ(Outside(), std::vector<std::string>{}) << "with the settings open in play";
}

// The areas' views are made for 9:16: a taller screen shows as much across (the view grows with
// its height), a wider one more.
TEST_P(SafeAreaTest, TheWorldShowsAtLeastA916ViewAcross) {
  LaunchInShape();
  const auto across = [&] {
    const nf::Camera* camera = nf::Camera::Main(*scene);
    return 2.f * camera->orthographicSize * static_cast<float>(shape().width) /
           static_cast<float>(shape().height);
  };
  UserData::TutorialIndex = 12;
  ASSERT_TRUE(Press("TitleButtonPlay"));
  for (SceneType area : {SceneType::Farm, SceneType::Store, SceneType::Farm}) {
    if (area == SceneType::Store) gm->OnButtonStoreClick();
    if (area == SceneType::Farm) gm->OnButtonFarmClick();
    Run(2);
    ASSERT_EQ(gm->sceneType, area);
    const float base = area == SceneType::Farm ? 14.5f : 16.f;
    const float atNineSixteen = 2.f * base * 9.f / 16.f;
    if (shape().height * 9 >= shape().width * 16)
      EXPECT_NEAR(across(), atNineSixteen, 0.01f) << static_cast<int>(area);
    else
      EXPECT_GT(across(), atNineSixteen) << static_cast<int>(area);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SafeAreaTest, ::testing::ValuesIn([] {
                           std::vector<Case> cases;
                           for (const Shape& s : kShapes)
                             for (bool resized : {false, true}) cases.push_back({s, resized});
                           return cases;
                         }()),
                         [](const auto& info) {
                           return std::string(info.param.shape.name) +
                                  (info.param.resized ? "_resized" : "");
                         });

}  // namespace
}  // namespace flow::test
