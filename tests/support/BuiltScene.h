#pragma once
// The built game scene as a returning player meets it (both tutorials done), where its farm barn
// stands and a street with its front row bought, for tests that walk round the buildings.
#include <memory>

#include "engine/core/Scene.h"
#include "game/core/StoreData.h"
#include "game/core/UserData.h"
#include "scene/GameScene.h"

namespace nf::test {

// The farm's barn: its middle, and the half of its walls' length along x and z.
inline const Vec3 kBarn(-98.5f, 0, -108.f);
inline constexpr float kBarnHalfX = 3.1f * 2.3f / 2, kBarnHalfZ = 2.6f * 2.3f / 2;
// How far a walker's middle stays from a wall.
inline constexpr float kFeet = 0.5f;

inline std::unique_ptr<Scene> BuiltSceneAfterTutorial() {
  UserData::TutorialIndex = 12;
  UserData::IsBarTutorial = 0;
  auto scene = std::make_unique<Scene>();
  BuildGameScene(*scene);
  return scene;
}

// The street's front row bought: five level-1 stalls.
inline void SaveFrontRowBought() {
  UserData::StoreUnlockedId = 5;
  for (int i = 0; i < 5; ++i)
    UserData::SaveStore(i, StoreData{.storeStatus = 1, .storeLevel = 1, .speedLevel = 1});
}

}  // namespace nf::test
