// Renders the level-up popup and the coin pile offscreen to PNGs under the temp folder (look at
// them when changing the popup), and checks that the popup's panel is drawn over the shade.
#include <memory>

#include "game/rewards/CoinRewardManager.h"
#include "tests/rewards/RewardsFixture.h"
#include "tests/support/OffscreenView.h"

namespace rewards::test {
namespace {

class LevelUpLookTest : public RewardsFixture {
 protected:
  void SetUp() override {
    RewardsFixture::SetUp();
    view = std::make_unique<nf::test::OffscreenView>();
    if (!view->ok()) GTEST_SKIP() << "no GL context can be created here: " << view->why();
  }
  void TearDown() override {
    scene.reset();  // its textures belong to the view's context
    view.reset();
    RewardsFixture::TearDown();
  }

  // Renders the current frame; true when the pixel at the canvas point is light, as the cream
  // panel is and the shaded world is not.
  bool Shoot(const std::string& name, nf::Vec2 canvasPoint) {
    const auto rgba = view->Shoot(*scene, name);
    if (rgba.empty()) return false;
    const unsigned char* p = nf::test::OffscreenView::At(rgba, canvasPoint);
    return p[0] > 200 && p[1] > 180 && p[2] > 140;
  }

  std::unique_ptr<nf::test::OffscreenView> view;
};

TEST_F(LevelUpLookTest, TheLevelUpPopupIsDrawnOverTheFarm) {
  struct Case {
    int fromLevel;
    const char* lang;
    const char* shot;
  };
  for (const Case& c : {Case{6, "zh", "levelup-7"}, Case{9, "zh", "levelup-10"},
                        Case{11, "ja", "levelup-12-ja"}, Case{13, "zh", "levelup-14"}}) {
    SCOPED_TRACE(c.shot);
    nf::Language::Override(c.lang);
    UserData::GameLevel = c.fromLevel;
    UserData::TutorialIndex = 12;
    LaunchPastCover();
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
  LaunchPastCover();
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
