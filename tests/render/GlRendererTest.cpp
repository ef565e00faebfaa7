#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/TempDir.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace nf {
namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
  int r, g, b;
};

// A frame of the scene, read back through a PNG screenshot (so the row order is checked too).
class Frame {
 public:
  explicit Frame(const std::filesystem::path& png) {
    int w = 0, h = 0, n = 0;
    pixels_.reset(stbi_load(png.c_str(), &w, &h, &n, 4));
    EXPECT_TRUE(pixels_ && w == kWidth && h == kHeight);
  }
  // Pixels from the top-left.
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels_.get() + (static_cast<size_t>(y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  struct Free {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Free> pixels_;
};

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Open(false);
    if (!context) GTEST_SKIP() << "no GL context can be created here: " << why;
    ASSERT_TRUE(renderer->ok());
    renderer->models().Register("redBox", Primitives::Box(Vec3(2.f), {1.f, 0.f, 0.f, 1.f}));
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    camera->backgroundColor = {0.25f, 0.5f, 0.75f, 1.f};
    cam.transform().SetLocalPosition({0.f, 0.f, -10.f});
  }

  // The context's own log line says why it failed; it is kept for the skip message.
  void Open(bool esOnly) {
    renderer.reset();
    context.reset();
    const Log::Sink previous = Log::SetSink([this](std::string_view line) { why = line; });
    context = GlContext::Create({.offscreen = true, .vsync = false, .esOnly = esOnly});
    Log::SetSink(previous);
    if (context)
      renderer =
          std::make_unique<GlRenderer>(context->dialect(), kWidth, kHeight, context->samples());
  }

  GameObject& Add(const std::string& model, Vec3 at) {
    GameObject& o = scene.CreateObject(model);
    o.AddComponent<MeshRenderer>(model);
    o.transform().SetLocalPosition(at);
    return o;
  }

  Frame Draw(const FrameDrawLists& lists = {}) {
    renderer->Render(scene, lists);
    const std::string png = folder / "frame.png";
    EXPECT_TRUE(renderer->Screenshot(png));
    return Frame(png);
  }

  static void ExpectNear(Rgb got, Rgb want, int tolerance = 2) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
  }
  static bool Reddish(Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; }

  test::TempDir folder{"nf-render"};
  std::unique_ptr<GlContext> context;
  std::unique_ptr<GlRenderer> renderer;
  Scene scene;
  Camera* camera = nullptr;
  std::string why;
  const Rgb sky{64, 128, 191};
};

TEST_F(GlRendererTest, ALitRedBoxStandsInFrontOfTheSky) {
  Add("redBox", {0.f, 0.f, 0.f});
  const Frame centred = Draw();
  EXPECT_TRUE(Reddish(centred.At(kWidth / 2, kHeight / 2)));
  ExpectNear(centred.At(0, 0), sky);
  ExpectNear(centred.At(kWidth - 1, kHeight - 1), sky);

  // Raised into the top half: the screenshot's first rows are the top of the screen.
  scene.objects().back()->transform().SetLocalPosition(
      nf::WithY(scene.objects().back()->transform().localPosition(), 2.5f));
  const Frame raised = Draw();
  EXPECT_TRUE(Reddish(raised.At(kWidth / 2, kHeight / 4)));
  ExpectNear(raised.At(kWidth / 2, kHeight * 3 / 4), sky);
}

// The shaders as a phone compiles them.
TEST_F(GlRendererTest, TheEsPathDrawsTheSame) {
  Add("redBox", {0.f, 0.f, 0.f});
  const Rgb desktop = Draw().At(kWidth / 2, kHeight / 2);
  Open(true);
  if (!context) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << why;
  ASSERT_TRUE(renderer->ok());
  renderer->models().Register("redBox", Primitives::Box(Vec3(2.f), {1.f, 0.f, 0.f, 1.f}));
  ExpectNear(Draw().At(kWidth / 2, kHeight / 2), desktop);
}

TEST_F(GlRendererTest, MirroredAndTintedInstancesShowTheirOutsideLitTheSame) {
  // Red on the face toward the camera, green elsewhere: green would mean the wrong faces
  // were culled and the inside of the box shows.
  Mesh mesh = Primitives::Box(Vec3(2.f), {0.f, 1.f, 0.f, 1.f});
  for (MeshVertex& v : mesh.vertices)
    if (v.normal.z < -0.5f) std::tie(v.r, v.g) = std::pair<uint8_t, uint8_t>(255, 0);
  renderer->models().Register("frontRed", std::move(mesh));
  GameObject& box = Add("frontRed", {0.f, 0.f, 0.f});
  const Rgb plain = Draw().At(kWidth / 2, kHeight / 2);
  ASSERT_TRUE(Reddish(plain));

  box.transform().SetLocalScale({-1.f, 1.f, 1.f});
  box.GetComponent<MeshRenderer>()->tint = {0.5f, 1.f, 1.f, 1.f};
  ExpectNear(Draw().At(kWidth / 2, kHeight / 2), {plain.r / 2, 0, 0});
}

TEST_F(GlRendererTest, OneDrawPerModelAndNothingOutsideTheView) {
  for (int i = 0; i < 300; ++i) Add("redBox", {(i % 20) * 0.2f - 2.f, (i / 20) * 0.3f - 2.f, 0.f});
  for (int i = 0; i < 10; ++i) Add("redBox", {100.f + i * 3.f, 0.f, 0.f});
  Add("redBox", {0.f, 0.f, -50.f});  // behind the camera
  Add("redBox", {0.f, 0.f, 0.f}).SetActive(false);
  Add("redBox", {0.f, 0.f, 0.f}).GetComponent<MeshRenderer>()->visible = false;
  Draw();
  EXPECT_EQ(renderer->lastFrame().meshDrawCalls, 1);
  EXPECT_EQ(renderer->lastFrame().objectsDrawn, 300);
  EXPECT_EQ(renderer->lastFrame().objectsCulled, 11);
}

// A box turned 30 degrees shows slanted edges against the sky: smoothed, they have pixels
// between the two colours; drawn as rasterised, each pixel is one or the other.
TEST_F(GlRendererTest, SlantedEdgesAreSmoothedAndFlatFacesLeftAlone) {
  Add("redBox", {0.f, 0.f, 0.f}).transform().SetLocalRotation(EulerDegrees(0.f, 0.f, 30.f));
  const auto between = [&](const Frame& frame) {
    int count = 0;
    for (int y = 0; y < kHeight; y += 2)
      for (int x = 0; x < kWidth; ++x)
        if (const Rgb c = frame.At(x, y); c.g > 12 && c.g < sky.g - 12) ++count;
    return count;
  };
  const Frame smoothed = Draw();
  EXPECT_GT(between(smoothed), 200);
  EXPECT_TRUE(Reddish(smoothed.At(kWidth / 2, kHeight / 2)));
  ExpectNear(smoothed.At(0, 0), sky);
  if (context->samples() == 0) {
    EXPECT_EQ(renderer->edgeFilter(), GlRenderer::EdgeFilter::Smooth);
    renderer->SetEdgeFilter(GlRenderer::EdgeFilter::None);
    EXPECT_LT(between(Draw()), 10);
  }
}

TEST_F(GlRendererTest, DrawListsBlendOverTheSceneInOrder) {
  Add("redBox", {0.f, 0.f, 0.f});
  const auto v = [](float x, float y, float z, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return DrawVertex{x, y, z, 0.5f, 0.5f, r, g, b, a};
  };
  FrameDrawLists lists;
  // A world triangle behind the box: hidden where the box is, seen around it.
  lists.world.Triangle(0, v(-4, -4, 5, 255, 255, 0, 255), v(-4, 4, 5, 255, 255, 0, 255),
                       v(4, 0, 5, 255, 255, 0, 255));
  // Screen pixels from the top-left: opaque blue, then half-transparent white over it.
  lists.screen.Triangle(0, v(0, 0, 0, 0, 0, 255, 255), v(200, 0, 0, 0, 0, 255, 255),
                        v(0, 200, 0, 0, 0, 255, 255));
  lists.screen.Triangle(0, v(0, 0, 0, 255, 255, 255, 128), v(100, 0, 0, 255, 255, 255, 128),
                        v(0, 100, 0, 255, 255, 255, 128));
  const uint8_t green[4] = {0, 255, 0, 255};
  const TextureId tex = renderer->CreateTexture(1, 1, green);
  lists.screen.Triangle(tex, v(540, 960, 0, 255, 255, 255, 255), v(440, 960, 0, 255, 255, 255, 255),
                        v(540, 860, 0, 255, 255, 255, 255));
  const Frame frame = Draw(lists);
  EXPECT_TRUE(Reddish(frame.At(kWidth / 2, kHeight / 2)));
  ExpectNear(frame.At(kWidth / 2 - 100, kHeight / 2), {255, 255, 0});
  ExpectNear(frame.At(150, 20), {0, 0, 255});
  ExpectNear(frame.At(20, 20), {128, 128, 255}, 3);
  ExpectNear(frame.At(kWidth - 5, kHeight - 5), {0, 255, 0});

  // A destroyed texture falls back to flat colour.
  renderer->DestroyTexture(tex);
  ExpectNear(Draw(lists).At(kWidth - 5, kHeight - 5), {255, 255, 255});
}

}  // namespace
}  // namespace nf
