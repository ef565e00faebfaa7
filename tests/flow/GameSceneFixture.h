#pragma once
// The whole game scene as the player meets it: a fresh save store, a recording sound device with
// the clips the flow plays, the device clock held still until a test moves it, and frames of
// 1/60 s of game time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdManager.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "scene/GameScene.h"
#include "tests/support/SoundGameFixture.h"

namespace flow::test {

class GameSceneFixture : public nf::test::SoundGameFixture {
 protected:
  GameSceneFixture()
      : SoundGameFixture({.clips = {{"SE/Click", 0.2},
                                    {"SE/buble04", 0.2},
                                    {"SE/powerupdrink_popup", 0.2},
                                    {"SE/Failed", 0.2},
                                    {"BGM/BGM_Forest_Light_Wind", 5.0}},
                          .clockAfterFrame = true}) {}

  void SetUp() override {
    SoundGameFixture::SetUp();
    // An interstitial request that ends without an ad raises this at once.
    AdManager::InterAdClose.Subscribe(this, this, [this] { ++interstitialRequests; });
  }
  void TearDown() override {
    AdManager::InterAdClose.Unsubscribe(this, this);
    SoundGameFixture::TearDown();
  }
  // The device clock stands still with the save store in, until a test moves it: 2026-06-01
  // 12:00 UTC.
  void InstallAfterStore() override {
    nf::Clock::SetStepped(true);
    nf::Clock::Set({nf::Clock::TicksFromCivil({2026, 6, 1, 12, 0, 0, 0}), std::nullopt});
    SoundGameFixture::InstallAfterStore();
  }
  void RemoveBeforeStore() override {
    SoundGameFixture::RemoveBeforeStore();
    nf::Clock::Reset();
  }

  // Builds the scene and runs its first frame.
  void Launch() {
    scene = std::make_unique<nf::Scene>();
    BuildGameScene(*scene);
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Run(1);
  }

  void AdvanceClock(double seconds) { nf::Clock::Advance(seconds); }

  // A tap on the button as the player makes it, with the frame it lands in; false when the button
  // could not be tapped.
  bool Press(const std::string& name) {
    const bool clicked = SoundGameFixture::Press(name);
    Run(1);
    return clicked;
  }
  std::string TextOf(const std::string& name) {
    return Object(name).GetComponent<nf::Label>()->text;
  }
  std::string SpriteOf(const std::string& name) {
    return Object(name).GetComponent<nf::Sprite>()->spriteName;
  }

  GameManager* gm = nullptr;
  int interstitialRequests = 0;
};

}  // namespace flow::test
