/*
 * Checks that the first Singleton component in a scene becomes Instance() and gets the Init call
 * while a second one only logs, and that DelayMethod calls back on scaled game time unless its
 * owner stops its routines. The singleton tests share a fixture that diverts the log into a list,
 * which they compare whole. The delay test steps the scene frame by frame, so its timing does not
 * depend on the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DelayMethod.h"
#include "game/core/Singleton.h"

namespace {

struct SoundPlayer : Singleton<SoundPlayer> {
  int inits = 0;
  void Init() override { ++inits; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prev_ = nf::Log::SetSink([this](std::string_view l) { lines.emplace_back(l); });
    nf::Log::SetQuiet(true);
  }
  void TearDown() override {
    nf::Log::SetQuiet(false);
    // The sink captures this, so it must be gone before the fixture is destroyed.
    nf::Log::SetSink(prev_);
  }
  std::vector<std::string> lines;
  nf::Log::Sink prev_;
};

TEST_F(SingletonTest, FirstIsInstanceInitialisedOnceAndSecondIsDuplicated) {
  nf::Scene scene;
  auto& first = scene.CreateObject("a").AddComponent<SoundPlayer>();
  auto& second = scene.CreateObject("b").AddComponent<SoundPlayer>();
  EXPECT_EQ(SoundPlayer::Instance(), &first);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(second.inits, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"SoundPlayer is duplicated"}));
  scene.Frame(1 / 60.f);  // the duplicate keeps running
  EXPECT_TRUE(second.isActiveAndEnabled());
}

TEST_F(SingletonTest, MissingInstanceLogsIsNothingAndANewSceneFindsItsOwn) {
  {
    nf::Scene scene;
    EXPECT_EQ(SoundPlayer::Instance(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"SoundPlayer is nothing"}));
    scene.CreateObject("a").AddComponent<SoundPlayer>();
    EXPECT_NE(SoundPlayer::Instance(), nullptr);
  }
  nf::Scene next;  // the old instance went with its scene
  auto& fresh = next.CreateObject("b").AddComponent<SoundPlayer>();
  EXPECT_EQ(SoundPlayer::Instance(), &fresh);
  EXPECT_EQ(fresh.inits, 1);
}

struct Owner : nf::Behaviour {};

TEST(DelayMethod, FiresOnGameTimeWithItsArgumentsUnlessTheOwnerStops) {
  nf::Scene scene;
  auto& owner = scene.CreateObject("o").AddComponent<Owner>();
  auto& other = scene.CreateObject("p").AddComponent<Owner>();
  std::vector<int> got;
  DelayMethod(
      &owner, 2.f, [&](int a, int b) { got.push_back(a * 10 + b); }, 4, 2);
  DelayMethod(&other, 2.f, [&] { got.push_back(-1); });
  // Two seconds of game time spread over five real ones at half speed... then stop `other`.
  scene.clock.timeScale = 0.5f;
  // 180 frames of 1/60 s at half speed make 1.5 s of game time, short of the 2 s delay.
  for (int i = 0; i < 60 * 3; ++i) scene.Frame(1 / 60.f);
  EXPECT_TRUE(got.empty());
  other.StopAllRoutines();
  // Another 120 frames add 1 s, 2.5 s in all, so the first call fires with 4 * 10 + 2 = 42, while
  // the stopped owner's -1 never arrives.
  for (int i = 0; i < 60 * 2; ++i) scene.Frame(1 / 60.f);
  EXPECT_EQ(got, (std::vector<int>{42}));
}

}  // namespace
