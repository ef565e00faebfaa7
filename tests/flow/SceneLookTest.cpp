// Renders every area offscreen, as the window would show it, to PNGs under the temp folder
// (look at them when changing the scene), and checks that the world, not only the sky, is drawn.
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "tests/flow/GameSceneFixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace flow::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class SceneLookTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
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
    GameSceneFixture::TearDown();
  }

  // Renders the current frame; true when the middle of the screen shows something besides sky.
  bool Shoot(const std::string& name) {
    auto& ui = scene->Service<nf::UiSystem>();
    nf::Camera* camera = nf::Camera::Main(*scene);
    ui.SetCamera(camera->transform().rotation());
    nf::FrameDrawLists lists;
    ui.BuildDrawLists(lists, *renderer, kWidth, kHeight);
    renderer->Render(*scene, lists);
    const auto path = std::filesystem::temp_directory_path() / ("noodlefarm-" + name + ".png");
    if (!renderer->Screenshot(path.string())) return false;
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &n, 4),
                                                           stbi_image_free);
    if (!pixels || w != kWidth || h != kHeight) return false;
    const unsigned char* p = pixels.get() + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    const nf::Color sky = camera->backgroundColor;
    auto near = [](unsigned char c, float f) { return std::abs(c - f * 255.f) < 3.f; };
    return !(near(p[0], sky.r) && near(p[1], sky.g) && near(p[2], sky.b));
  }

  std::string why;
  std::unique_ptr<nf::GlContext> context;
  std::unique_ptr<nf::GlRenderer> renderer;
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
