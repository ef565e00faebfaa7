/*
 * Plays tweens by stepping a scene and reads the result from the object or component they drive.
 * Each factory call returns a tween whose settings are chained onto it, and the frames then
 * advance it on game time. Named eases are also evaluated directly, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Tweenable.h"
#include "engine/timing/Tween.h"

namespace nf {
namespace {

constexpr float kFrame = 1 / 60.f;
void RunSeconds(Scene& s, float seconds) {
  const int frames = static_cast<int>(seconds / kFrame + 0.5f);
  for (int i = 0; i < frames; ++i) s.Frame(kFrame);
}

TEST(Tween, CompletesOnceAndBackwardPlayEndsAtTheStart) {
  Scene scene;
  auto& obj = scene.CreateObject("o");
  obj.transform().SetLocalScale(Vec3(0.5f));
  int completed = 0, rewound = 0;
  auto t = Tween::Scale(obj, Vec3(2.f), 0.5f)
               ->SetEase(Ease::Linear)
               ->SetAutoKill(false)
               ->OnComplete([&] { ++completed; })
               ->OnRewind([&] { ++rewound; });
  RunSeconds(scene, 0.25f);
  // Halfway through 0.5 s: 0.5 + (2 - 0.5) * 0.5 = 1.25.
  EXPECT_NEAR(obj.transform().localScale().x, 1.25f, 0.03f);
  RunSeconds(scene, 1.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(obj.transform().localScale().x, 2.f);
  t->PlayBackwards();
  RunSeconds(scene, 1.f);
  EXPECT_FLOAT_EQ(obj.transform().localScale().x, 0.5f);
  // Reaching the start backwards counts as a rewind and does not complete the tween a second time.
  EXPECT_EQ(rewound, 1);
  EXPECT_EQ(completed, 1);
  t->Restart();
  RunSeconds(scene, 0.6f);
  EXPECT_EQ(completed, 2);
}

TEST(Tween, DelayAndTimeScaleZeroStandStill) {
  Scene scene;
  auto& obj = scene.CreateObject("o");
  Tween::Move(obj, Vec3(10, 0, 0), 1.f)->SetDelay(1.f)->SetEase(Ease::Linear);
  RunSeconds(scene, 0.9f);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 0.f);
  scene.clock.timeScale = 0.f;
  RunSeconds(scene, 3.f);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 0.f);
  scene.clock.timeScale = 1.f;
  RunSeconds(scene, 0.6f);  // 0.1 s of delay left, then half the move
  // Half of a 10-unit move; one frame covers about 0.17 units, so the tolerance allows for a frame
  // of drift.
  EXPECT_NEAR(obj.transform().position().x, 5.f, 0.3f);
}

TEST(Tween, DiesWithItsTarget) {
  Scene scene;
  auto& obj = scene.CreateObject("o");
  bool completed = false;
  auto t = Tween::Move(obj, Vec3(1), 1.f)->OnComplete([&] { completed = true; });
  scene.Destroy(obj);
  RunSeconds(scene, 2.f);
  EXPECT_FALSE(completed);
  // The caller's t still reaches the tween after its target is gone, while the service has already
  // dropped it from its list.
  EXPECT_FALSE(t->IsAlive());
  EXPECT_TRUE(scene.Service<TweenService>().tweens().empty());
}

TEST(Tween, JumpArcsAndLands) {
  Scene scene;
  auto& obj = scene.CreateObject("o");
  // One hop of height 2 over 1 s: height peaks at half time while x moves evenly to 4.
  Tween::Jump(obj, Vec3(4, 0, 0), 2.f, 1, 1.f)->SetEase(Ease::Linear);
  RunSeconds(scene, 0.5f);
  EXPECT_NEAR(obj.transform().position().y, 2.f, 0.05f);  // top of the one hop
  EXPECT_NEAR(obj.transform().position().x, 2.f, 0.1f);
  RunSeconds(scene, 0.6f);
  EXPECT_FLOAT_EQ(obj.transform().position().y, 0.f);
  EXPECT_FLOAT_EQ(obj.transform().position().x, 4.f);
}

TEST(Tween, PathKeepsConstantSpeedAndLoops) {
  Scene scene;
  auto& obj = scene.CreateObject("o");
  // Uneven spacing: 1 unit, then 9 units. Constant speed puts the halfway point at 5.
  Tween::Path(obj, {Vec3(1, 0, 0), Vec3(10, 0, 0)}, 1.f)->SetEase(Ease::Linear)->SetLoops(-1);
  RunSeconds(scene, 0.5f);
  // The path begins at the object's own position, so its length is 1 + 9 = 10, and half of that is
  // 5.
  EXPECT_NEAR(obj.transform().position().x, 5.f, 0.25f);
  RunSeconds(scene, 0.75f);  // into the second loop, which restarts from the path's start
  // 1.25 s in all is a quarter of the second loop: 0.25 * 10 = 2.5.
  EXPECT_NEAR(obj.transform().position().x, 2.5f, 0.5f);
}

TEST(Tween, FadeAndFillDriveTheirTargetsAndSampledCurvesEase) {
  // One component offers both interfaces, so two tweens started on the same object can drive it
  // side by side.
  struct Fader : Component, Fadeable, Fillable {
    float alpha = 1.f, fill = 0.f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float f) override { fill = f; }
  };
  Scene scene;
  auto& obj = scene.CreateObject("o");
  auto& f = obj.AddComponent<Fader>();
  Tween::Fade(obj, 0.f, 1.f)->SetEase(Ease::Linear);
  // A curve through sampled keys passes through them: up to 0.8 at half time, back to 0.
  Tween::Fill(obj, 1.f, 1.f)->SetEase(Curve::FromSamples({{0.f, 0.f}, {0.5f, 0.8f}, {1.f, 0.f}}));
  RunSeconds(scene, 0.5f);
  EXPECT_NEAR(f.alpha, 0.5f, 0.03f);
  // The curve's value scales the way from 0 to 1, so the fill peaks at 0.8 here and never reaches
  // its target of 1.
  EXPECT_NEAR(f.fill, 0.8f, 0.05f);
}

TEST(Ease, NamedCurvesStartAtZeroAndEndAtOne) {
  // Walks the enum by number up to InOutBounce, so an ease numbered after it would go unchecked.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-4);
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-4);
  }
  // In curves start slowly and lag behind linear at half time; Out curves run ahead of it.
  EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoot
}

}  // namespace
}  // namespace nf
