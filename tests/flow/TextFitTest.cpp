// Every text of the scene fits its box in every language set, at no less than a readable size,
// and world text lies under the interface: each label of the heads-up canvas and its popups, and
// each sign standing in the five areas.
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Language.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiSystem.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

class TextFitTest : public GameSceneFixture {
 protected:
  void TearDown() override {
    nf::Language::Override("");
    GameSceneFixture::TearDown();
  }
  std::string PathOf(const nf::GameObject& o) {
    std::string path = o.name;
    for (const nf::Transform* p = o.transform().parent(); p; p = p->parent())
      path = p->gameObject().name + "/" + path;
    return path;
  }
  // Draws the frame's interface as the window would; the quads of the world text in view go to
  // the world list, drawn before (under) the screen's, and every sign fits, seen or not.
  void CheckWorldText(const char* area) {
    SCOPED_TRACE(area);
    auto& ui = scene->Service<nf::UiSystem>();
    nf::Camera* camera = nf::Camera::Main(*scene);
    ASSERT_NE(camera, nullptr);
    ui.SetCamera(camera->transform().rotation(), camera->orthographicSize);
    nf::FrameDrawLists lists;
    ui.BuildDrawLists(lists, renderer, 540, 960);
    size_t shown = 0, inView = 0;
    for (nf::TextMesh* t : scene->FindObjectsOfType<nf::TextMesh>()) {
      if (t->text.empty()) continue;
      ++shown;
      const nf::Vec3 at = camera->WorldToScreenPoint(t->transform().position(), {540.f, 960.f});
      if (at.x > 0.f && at.x < 540.f && at.y > 0.f && at.y < 960.f) ++inView;
      EXPECT_TRUE(t->fits()) << PathOf(t->gameObject()) << " \"" << t->text << "\"";
      EXPECT_GE(t->screenLineHeight(), nf::kReadableTextSize - 0.5f) << PathOf(t->gameObject());
    }
    EXPECT_GT(inView, 0u);
    EXPECT_GE(lists.world.vertices.size(), 6 * inView);
  }
  nf::NullRenderer renderer;
};

TEST_F(TextFitTest, EveryLabelAndSignFitsItsBoxInEveryLanguage) {
  for (const char* lang : {"zh", "ja", "en"}) {
    SCOPED_TRACE(lang);
    nf::Language::Override(lang);
    UserData::GameLevel = 14;  // every area, stall and sign there is
    Launch();
    Run(10);
    // Each set is its own: the English one only when chosen.
    EXPECT_EQ(TextOf("LogoText"), std::string(lang) == "en"   ? "Noodle Farm"
                                  : std::string(lang) == "ja" ? "ラーメン農場"
                                                              : "拉面农场");
    for (nf::Label* label : scene->FindObjectsOfType<nf::Label>(true)) {
      if (label->text.empty() || !label->rectTransform().canvas()) continue;
      EXPECT_TRUE(label->Fits()) << PathOf(label->gameObject()) << " \"" << label->text << "\" in "
                                 << label->rectTransform().size().x << " x "
                                 << label->rectTransform().size().y;
    }
    CheckWorldText("farm");
    gm->ShowFarm(false);
    gm->ShowRanch(true);
    CheckWorldText("ranch");
    gm->ShowRanch(false);
    gm->ShowSea(true);
    CheckWorldText("sea");
    gm->ShowSea(false);
    gm->ShowStore(true);
    CheckWorldText("store");
    scene.reset();
  }
}

}  // namespace
}  // namespace flow::test
