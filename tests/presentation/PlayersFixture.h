#pragma once
// The two sound players on a recording device over a resource root of short clips, a fresh save
// store, and frames that move game time and the device's clock together.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/device/Haptics.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/UserData.h"
#include "game/presentation/BGMManager.h"
#include "game/presentation/SEManager.h"
#include "tests/audio/AudioFixture.h"

namespace presentation::test {

using Request = nf::NullAudioDevice::Request;

class PlayersFixture : public nf::AudioFixture {
 protected:
  static constexpr int kMusicChannel = SEManager::kChannels;
  // A second music, only in the tests, to fade into.
  static constexpr const char* kOtherMusic = "BGM_Night";

  void SetUp() override {
    AudioFixture::SetUp();
    std::filesystem::create_directories(root / "Audio/BGM");
    WriteWav("Audio/SE/Click.wav", 0.5);
    WriteWav("Audio/SE/buble04.wav", 0.5);
    WriteWav("Audio/SE/get_item.wav", 2.0);
    WriteWav("Audio/BGM/BGM_Forest_Light_Wind.wav", 3.0);
    WriteWav(std::string("Audio/BGM/") + kOtherMusic + ".wav", 3.0);
    device = std::make_unique<nf::NullAudioDevice>(root, nf::AudioDevice::kDefaultChannels,
                                                   [this] { return now; });
    SoundDevice::Install(device.get());
    UserData::ResetForTests();
    UserData::Install(store);
    nf::Haptics::ClearRequests();
    StartPlayers();
  }
  void TearDown() override {
    scene.reset();
    SoundDevice::Install(nullptr);
    UserData::ResetForTests();
    nf::Haptics::ClearRequests();
    AudioFixture::TearDown();
  }

  // A new scene with the players, as the root creates them, past its first frame.
  void StartPlayers() {
    scene.reset();
    scene.emplace();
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

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      now += 1.0 / 60.0;
      scene->Frame(1.f / 60.f);
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.f + 0.5f)); }

  std::vector<Request> Requests(Request::Kind kind) const {
    std::vector<Request> out;
    for (const Request& r : device->Requests())
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  std::vector<Request> Plays() const { return Requests(Request::Kind::Play); }

  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  std::unique_ptr<nf::NullAudioDevice> device;
  std::optional<nf::Scene> scene;
  BGMManager* bgm = nullptr;
  SEManager* se = nullptr;
};

}  // namespace presentation::test
