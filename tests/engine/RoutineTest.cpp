/*
 * Steps a scene in 1/60 s frames and compares what its routines have logged or counted. A routine
 * runs inside StartRoutine up to its first wait, and Scene::Frame resumes it after that. The tests
 * cover timed and conditional waits, routines awaiting other routines, delayed calls, and the ways
 * an owner can stop its pending work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/timing/Behaviour.h"

namespace nf {
namespace {

constexpr float kFrame = 1 / 60.f;

void RunSeconds(Scene& s, float seconds) {
  // Adding 0.5 rounds to the nearest frame, so 0.9 s gives 54 frames even if the division lands
  // just below 54.
  const int frames = static_cast<int>(seconds / kFrame + 0.5f);
  for (int i = 0; i < frames; ++i) s.Frame(kFrame);
}

struct Worker : Behaviour {
  std::vector<std::string> log;
  bool flag = false;
  Routine Steps() {
    log.push_back("begin");
    co_await Wait(1.f);
    log.push_back("after 1s");
    co_await NextFrame();
    log.push_back("next frame");
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
    // Inner's half second starts in the same frame that logs "flag", and Steps goes on only once
    // Inner has ended.
    co_await Inner();
    log.push_back("end");
  }
  Routine Inner() {
    co_await Wait(0.5f);
    log.push_back("inner");
  }
};

TEST(Routine, RunsItsTimelineOnGameTime) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Worker>();
  w.StartRoutine(w.Steps());
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin"}));  // runs to its first wait at once
  RunSeconds(scene, 0.9f);
  EXPECT_EQ(w.log.size(), 1u);
  // Now 66 frames in, past the 1 s wait and the extra frame, so the routine is parked on the flag.
  RunSeconds(scene, 0.2f);
  EXPECT_EQ(w.log.back(), "next frame");
  RunSeconds(scene, 1.f);
  EXPECT_EQ(w.log.back(), "next frame");
  w.flag = true;
  scene.Frame(kFrame);
  EXPECT_EQ(w.log.back(), "flag");
  // 33 frames, three more than Inner's 0.5 s needs.
  RunSeconds(scene, 0.55f);
  EXPECT_EQ(w.log,
            (std::vector<std::string>{"begin", "after 1s", "next frame", "flag", "inner", "end"}));
  EXPECT_EQ(w.RoutineCount(), 0u);
}

// Awaited routines that end before waiting return to the awaiting one without growing the
// stack, and one that waits resumes it from the scheduler.
struct Chain : Behaviour {
  int quick = 0;
  bool done = false;
  Routine Quick() {
    ++quick;
    // Nothing is awaited here, so co_return is what makes the function a coroutine.
    co_return;
  }
  Routine Waits() { co_await NextFrame(); }
  Routine Run(int n) {
    for (int i = 0; i < n; ++i) co_await Quick();
    co_await Waits();
    done = true;
  }
};

TEST(Routine, AwaitedRoutinesReturnWithoutGrowingTheStack) {
  Scene scene;
  auto& c = scene.CreateObject("c").AddComponent<Chain>();
  // All million awaits finish inside this call, since none of them waits. If each return nested
  // another resume, the stack would overflow long before the end.
  c.StartRoutine(c.Run(1'000'000));
  EXPECT_EQ(c.quick, 1'000'000);
  EXPECT_FALSE(c.done);
  scene.Frame(kFrame);
  EXPECT_TRUE(c.done);
  EXPECT_EQ(c.RoutineCount(), 0u);
}

TEST(Routine, DelayedCallStandsStillAtTimeScaleZero) {
  Scene scene;
  auto& w = scene.CreateObject("w").AddComponent<Worker>();
  // Negative means not fired yet.
  double firedAt = -1;
  double realStart = scene.clock.unscaledTime;
  scene.clock.timeScale = 0.f;
  w.Invoke([&] { firedAt = scene.clock.unscaledTime - realStart; }, 2.f);
  RunSeconds(scene, 5.f);
  EXPECT_LT(firedAt, 0);
  scene.clock.timeScale = 1.f;
  RunSeconds(scene, 2.1f);
  // Measured in unscaled time: 5 s frozen plus the 2 s delay in game time gives 7, with two frames
  // of tolerance.
  EXPECT_NEAR(firedAt, 7.0, 2 * kFrame);
}

// A routine of an owner that stops being live never resumes, whichever way it stops.
TEST(Routine, StoppedOwnerNeverResumes) {
  struct Case {
    const char* name;
    void (*stop)(Scene&, GameObject&, Worker&);
  };
  const Case cases[] = {
      {"disabled", [](Scene&, GameObject&, Worker& w) { w.SetEnabled(false); }},
      {"deactivated", [](Scene&, GameObject& o, Worker&) { o.SetActive(false); }},
      {"parent deactivated",
       [](Scene&, GameObject& o, Worker&) {
         o.transform().parent()->gameObject().SetActive(false);
       }},
      {"destroyed", [](Scene& s, GameObject& o, Worker&) { s.Destroy(o); }},
      {"StopAllRoutines", [](Scene&, GameObject&, Worker& w) { w.StopAllRoutines(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    auto& obj = scene.CreateObject("w", &parent.transform());
    auto& w = obj.AddComponent<Worker>();
    bool fired = false;
    // The delayed call and the routine both wait 1 s, so the stop at 0.5 s catches each of them
    // halfway.
    w.Invoke([&] { fired = true; }, 1.f);
    w.StartRoutine(w.Steps());
    RunSeconds(scene, 0.5f);
    c.stop(scene, obj, w);
    // Read before more frames run: a destroyed object is removed at a frame's end, after which obj
    // and w must not be touched.
    const bool destroyed = obj.destroyed();
    if (obj.activeSelf() && !destroyed) w.SetEnabled(true);  // re-enabling does not revive them
    if (!parent.activeSelf()) parent.SetActive(true);
    // Well over the half second that was left, so anything revived would show itself.
    RunSeconds(scene, 2.f);
    EXPECT_FALSE(fired);
    if (!destroyed) {
      EXPECT_EQ(w.log, (std::vector<std::string>{"begin"}));
      EXPECT_EQ(w.RoutineCount(), 0u);
    }
  }
}

TEST(Routine, StartOnInactiveOwnerIsIgnoredAndSelfStopEndsAtNextWait) {
  Scene scene;
  auto& obj = scene.CreateObject("w");
  auto& w = obj.AddComponent<Worker>();
  obj.SetActive(false);
  // Steps() is called before StartRoutine can refuse it; the empty log shows that making a routine
  // runs none of its body.
  w.StartRoutine(w.Steps());
  EXPECT_TRUE(w.log.empty());
  obj.SetActive(true);

  struct SelfStopper : Behaviour {
    int steps = 0;
    Routine Run() {
      ++steps;
      StopAllRoutines();  // the running routine ends at its next wait
      ++steps;
      co_await Wait(0.1f);
      ++steps;
    }
  };
  auto& s = scene.CreateObject("s").AddComponent<SelfStopper>();
  s.StartRoutine(s.Run());
  RunSeconds(scene, 0.5f);
  // Both increments around StopAllRoutines ran, the one after the wait did not.
  EXPECT_EQ(s.steps, 2);
  EXPECT_EQ(s.RoutineCount(), 0u);
}

}  // namespace
}  // namespace nf
