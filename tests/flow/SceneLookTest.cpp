// Renders every area offscreen, as the window would show it, to PNGs under the temp folder
// (look at them when changing the scene), and checks that the world, not only the sky, is drawn.
#include <memory>

#include "tests/flow/GameSceneFixture.h"
#include "tests/support/OffscreenView.h"

namespace flow::test {
namespace {

class SceneLookTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    view = std::make_unique<nf::test::OffscreenView>();
    if (!view->ok()) GTEST_SKIP() << "no GL context can be created here: " << view->why();
  }
  void TearDown() override {
    scene.reset();  // its textures belong to the view's context
    view.reset();
    GameSceneFixture::TearDown();
  }

  // Renders the current frame; true when the middle of the screen shows something besides sky.
  bool Shoot(const std::string& name) {
    const auto rgba = view->Shoot(*scene, name);
    if (rgba.empty()) return false;
    const unsigned char* p = nf::test::OffscreenView::At(rgba, nf::Vec2(0.f));
    const nf::Color sky = nf::Camera::Main(*scene)->backgroundColor;
    auto near = [](unsigned char c, float f) { return std::abs(c - f * 255.f) < 3.f; };
    return !(near(p[0], sky.r) && near(p[1], sky.g) && near(p[2], sky.b));
  }

  std::unique_ptr<nf::test::OffscreenView> view;
};

TEST_F(SceneLookTest, EveryAreaIsDrawn) {
  UserData::GameLevel = 11;
  UserData::TutorialIndex = 12;
  UserData::IsBarTutorial = 0;
  Launch();
  EXPECT_TRUE(Shoot("title"));
  ASSERT_TRUE(Press("TitleButtonPlay"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shoot("farm"));
  for (const char* area : {"ranch", "sea", "store"}) {
    const int index = std::string(area) == "ranch" ? 1 : std::string(area) == "sea" ? 2 : 3;
    ASSERT_TRUE(Press("ListButton[" + std::to_string(index) + "]"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shoot(area)) << area;
  }
  gm->OnButtonBarClick();
  Run(2);
  EXPECT_TRUE(Shoot("bar"));
  ASSERT_TRUE(Press("ListButton[1]") == false);
  ASSERT_TRUE(Press("ButtonQuitBar"));
  EXPECT_TRUE(Shoot("bar-quit"));
}

}  // namespace
}  // namespace flow::test
