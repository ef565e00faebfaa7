#pragma once
// The two sound players on a recording device over a resource root of short clips, a fresh save
// store, and frames that move game time and the device's clock together.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/presentation/BGMManager.h"
#include "game/presentation/SEManager.h"
#include "tests/support/SoundGameFixture.h"

namespace presentation::test {

class PlayersFixture : public nf::test::SoundGameFixture {
 protected:
  static constexpr int kMusicChannel = SEManager::kChannels;
  // A second music, only in the tests, to fade into.
  static constexpr const char* kOtherMusic = "BGM_Night";

  PlayersFixture()
      : SoundGameFixture({.clips = {{"SE/Click", 0.5},
                                    {"SE/buble04", 0.5},
                                    {"SE/get_item", 2.0},
                                    {"BGM/BGM_Forest_Light_Wind", 3.0},
                                    {std::string("BGM/") + kOtherMusic, 3.0}}}) {}

  void SetUp() override {
    SoundGameFixture::SetUp();
    StartPlayers();
  }

  // A new scene with the players, as the root creates them, past its first frame.
  void StartPlayers() {
    scene.reset();
    scene = std::make_unique<nf::Scene>();
    nf::GameObject& audio = scene->CreateObject("AudioManager");
    bgm = &audio.AddComponent<BGMManager>();
    se = &audio.AddComponent<SEManager>();
    OnStart();
    Run(1);
    device->ClearRequests();
    lines.clear();
  }
  // Hook for fixtures that add to the scene before its first frame.
  virtual void OnStart() {}

  std::vector<Request> Plays() const { return Requests(Request::Kind::Play); }

  BGMManager* bgm = nullptr;
  SEManager* se = nullptr;
};

}  // namespace presentation::test
