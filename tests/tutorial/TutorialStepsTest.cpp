// The opening tutorial as a newcomer meets it, following its hints, with the game closed and
// started again at every step on the way.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/HintFollower.h"
#include "engine/device/Screen.h"
#include "engine/ui/HintMarker.h"
#include "engine/ui/UiSystem.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "tests/flow/GameSceneFixture.h"

namespace {

class TutorialStepsTest : public flow::test::GameSceneFixture {
 protected:
  // Past the loading cover and the title, as a player starts.
  void Start() {
    nf::Screen::Set(540, 960);
    Launch();
    // Touches reach the buttons as in the game window.
    scene->Service<nf::UiSystem>();
    RunSeconds(0.5f);
    ASSERT_TRUE(Press("TitleButtonPlay"));
    // The title's cover fades off the buttons.
    RunSeconds(2.f);
  }
  void Restart() {
    scene->ApplicationQuit();
    Start();
  }
  // What the hints point at, without where: a restart may put the farmer elsewhere.
  std::vector<std::string> Hints() {
    std::vector<std::string> seen;
    for (const nf::Hint& h : nf::VisibleHints(*scene))
      seen.push_back(h.marker->gameObject().name + " " + h.target->name);
    return seen;
  }
  int Saved(const char* key) {
    const auto& entries = store->Entries();
    auto it = entries.find(key);
    return it == entries.end() ? 1 : std::get<int32_t>(it->second);
  }
};

TEST_F(TutorialStepsTest, EachStepComesOnceInOrderIsSavedAtOnceAndSurvivesARestart) {
  // Right after a restart at each step, what the hints point at on the farm, where the game
  // starts: the same as when the step began, where the farmer stands aside; in the store's
  // steps the way back to the store; in the first bowl's, the way back to the bar as at the
  // first visit (with the barn's step waiting behind it).
  const std::vector<std::string> toTheStore = {"handAtStore ListButton[3]"};
  const std::vector<std::string> toTheBar = {
      "handTut ButtonGoToBar", "barnArrow centerOfZoneSendToBarn",
      "handAtBarnUpgrade storeOfFarmTrigger", "ArrowTut centerOfZoneSendToBarn"};
  const std::map<int, std::vector<std::string>> afterRestart = {
      {2, {"luaMiArrow TheLand", "ArrowTut LuaMi_0"}},
      {3, {"nhaMayArrow centerOfZoneSendToNhaMayMi", "ArrowTut centerOfZoneSendToNhaMayMi"}},
      {4, {"nhaMayArrowVatMi TriggerNhaMayMi", "ArrowTut TriggerNhaMayMi"}},
      {5, {"barnArrow centerOfZoneSendToBarn", "ArrowTut centerOfZoneSendToBarn"}},
      {6, {"handAtStore ListButton[3]"}},
      {7, {"handAtStore ListButton[3]"}},
      {8, toTheStore},
      {9, toTheStore},
      {10, toTheStore},
      {11, toTheBar},
  };
  Start();
  int step = UserData::TutorialIndex;
  int barStep = UserData::TutorialBarIndex;
  for (int follow = 0; follow < 80 && (step < 12 || barStep < 5); ++follow) {
    // A new follower each time: a restart replaces the scene.
    nf::HintFollower(*scene, [this](int frames) { Run(frames); }).Follow(20 * 60);
    const int now = UserData::TutorialIndex, barNow = UserData::TutorialBarIndex;
    // Forward only, one step at a time, and in the store the moment it moves.
    ASSERT_TRUE(now == step || now == step + 1) << step << " -> " << now;
    ASSERT_TRUE(barNow == barStep || barNow == barStep + 1) << barStep << " -> " << barNow;
    EXPECT_EQ(Saved("KEY_TutorialIndex"), now);
    EXPECT_EQ(Saved("KEY_BarTutIndex"), barNow);
    // A hand is drawn at what it leads to: at step 8 the upgrade's price is more than the coins,
    // and the hand points at the close button instead.
    for (const nf::Hint& h : nf::VisibleHints(*scene)) {
      if (!h.marker->fallback) continue;
      EXPECT_LT(glm::distance(*nf::ScreenPoint(*scene, h.marker->gameObject()), h.at), 100.f)
          << h.marker->gameObject().name << " at step " << now;
    }
    if (now != step && afterRestart.count(now)) {
      Restart();
      EXPECT_EQ(UserData::TutorialIndex, now);
      EXPECT_EQ(Hints(), afterRestart.at(now)) << "step " << now;
    }
    if (barNow != barStep && barNow < BarTutorialStep::Finished) {
      Restart();
      EXPECT_EQ(UserData::TutorialBarIndex, barNow);
      EXPECT_EQ(Hints(), toTheBar) << "bar step " << barNow;
    }
    step = now;
    barStep = barNow;
  }
  EXPECT_EQ(step, 12);
  EXPECT_EQ(barStep, 5);
}

}  // namespace
