#pragma once
// The game scene with the handles the level and coin tests read: the level-up popup, the area
// notice and the coin counter, found by their scene names.
#include <cmath>
#include <string>

#include "engine/device/Language.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/LevelUpManager.h"
#include "game/rewards/OfflineRewardManager.h"
#include "tests/flow/GameSceneFixture.h"

namespace rewards::test {

class RewardsFixture : public flow::test::GameSceneFixture {
 protected:
  void TearDown() override {
    nf::Language::Override("");
    GameSceneFixture::TearDown();
  }

  // The scene once its launch cover has lifted, as a screenshot should see it.
  void LaunchPastCover() {
    Launch();
    RunSeconds(OfflineRewardManager::kCoverSeconds + 0.1f);
  }

  // What a stall's purchase does to the level and the popups that follow it.
  void UnlockStall() {
    UserData::GameLevel = UserData::GameLevel + 1;
    const int level = UserData::GameLevel;
    if (level == 7)
      gm->ShowUnlockRanchArea();
    else if (level == 11)
      gm->ShowUnlockSeaArea();
    else
      gm->ShowLevelUpPopUp();
    Run(1);
  }

  nf::Vec2 PositionOf(const std::string& name) {
    return nf::RectTransform::Of(Object(name)).anchoredPosition();
  }
  float RotationOf(const std::string& name) {
    return std::remainder(Object(name).transform().localEulerAngles().z, 360.f);
  }
};

}  // namespace rewards::test
