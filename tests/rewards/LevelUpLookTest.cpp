// Renders the level-up popup and the coin pile offscreen to PNGs under the temp folder (look at
// them when changing the popup), and checks that the popup's panel is drawn over the shade.
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/rewards/CoinRewardManager.h"
#include "tests/rewards/RewardsFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace rewards::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class LevelUpLookTest : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    const nf::Log::Sink previous = nf::Log::SetSink([this](std::string_view line) { why = line; });
    context = nf::GlContext::Create({.offscreen = true, .vsync = false});
    nf::Log::SetSink(previous);
    if (!context) GTEST_SKIP() << "no GL context can be created here: " << why;
    renderer = std::make_unique<nf::GlRenderer>(context->dialect(), kWidth, kHeight);
  }
  void TearDown() override {
    // The scene's textures belong to the renderer's context: the scene goes first.
    scene.reset();
    renderer.reset();
    context.reset();
    RewardsFixture::TearDown();
  }

  // Renders the current frame; true when the pixel at the canvas point is light, as the cream
  // panel is and the shaded world is not.
  bool Shoot(const std::string& name, nf::Vec2 canvasPoint) {
    auto& ui = scene->Service<nf::UiSystem>();
    ui.SetCamera(nf::Camera::Main(*scene)->transform().rotation());
    nf::FrameDrawLists lists;
    ui.BuildDrawLists(lists, *renderer, kWidth, kHeight);
    renderer->Render(*scene, lists);
    const auto path = std::filesystem::temp_directory_path() / ("noodlefarm-" + name + ".png");
    if (!renderer->Screenshot(path.string())) return false;
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &n, 4),
                                                           stbi_image_free);
    if (!pixels || w != kWidth || h != kHeight) return false;
    const int x = kWidth / 2 + static_cast<int>(canvasPoint.x);
    const int y = kHeight / 2 - static_cast<int>(canvasPoint.y);
    const unsigned char* p = pixels.get() + (static_cast<size_t>(y) * w + x) * 4;
    return p[0] > 200 && p[1] > 180 && p[2] > 140;
  }

  std::string why;
  std::unique_ptr<nf::GlContext> context;
  std::unique_ptr<nf::GlRenderer> renderer;
};

TEST_F(LevelUpLookTest, TheLevelUpPopupIsDrawnOverTheFarm) {
  struct Case {
    int fromLevel;
    const char* lang;
    const char* shot;
  };
  for (const Case& c : {Case{6, "en", "levelup-7"}, Case{9, "en", "levelup-10"},
                        Case{11, "ja", "levelup-12-ja"}, Case{13, "en", "levelup-14"}}) {
    SCOPED_TRACE(c.shot);
    nf::Language::Override(c.lang);
    UserData::GameLevel = c.fromLevel;
    UserData::TutorialIndex = 12;
    Launch();
    ASSERT_TRUE(Press("TitleButtonPlay"));
    RunSeconds(0.5f);
    UnlockStall();
    if (Shown("areaStatusNotify")) {
      EXPECT_TRUE(Shoot(std::string(c.shot) + "-notice", nf::Vec2(0, 40)));
      ASSERT_TRUE(Press("ButtonOK"));
    }
    RunSeconds(0.6f);
    EXPECT_TRUE(Shoot(c.shot, nf::Vec2(0, 40)));
  }
}

TEST_F(LevelUpLookTest, ACoinPileIsDrawnOnTheHud) {
  Launch();
  ASSERT_TRUE(Press("TitleButtonPlay"));
  RunSeconds(0.5f);
  auto* pile = Object("CoinRewardManager").GetComponent<CoinRewardManager>();
  pile->ShowReward(500, nf::Vec3(0, -60, 0), 120.f);
  RunSeconds(0.5f);
  Shoot("coin-pile", nf::Vec2(0));
  RunSeconds(0.9f);
  Shoot("coin-pile-flying", nf::Vec2(0));
  EXPECT_EQ(pile->CoinList.size(), 40u);
}

}  // namespace
}  // namespace rewards::test
