#pragma once
// The whole game scene as the player meets it: a fresh save store, a recording sound device with
// the clips the flow plays, the device clock held still until a test moves it, and frames of
// 1/60 s of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdManager.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/presentation/SoundDevice.h"
#include "scene/GameScene.h"
#include "tests/audio/AudioFixture.h"

namespace flow::test {

using Request = nf::NullAudioDevice::Request;

class GameSceneFixture : public nf::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    std::filesystem::create_directories(root / "Audio/BGM");
    for (const char* clip : {"Click", "buble04", "powerupdrink_popup"})
      WriteWav(std::string("Audio/SE/") + clip + ".wav", 0.2);
    WriteWav("Audio/BGM/BGM_Forest_Light_Wind.wav", 5.0);
    device = std::make_unique<nf::NullAudioDevice>(root, nf::AudioDevice::kDefaultChannels,
                                                   [this] { return now; });
    SoundDevice::Install(device.get());
    UserData::ResetForTests();
    UserData::Install(store);
    nf::Clock::SetNowSourceForTests([this] { return utcTicks; });
    nf::Haptics::ClearRequests();
    // An interstitial request that ends without an ad raises this at once.
    AdManager::InterAdClose.Subscribe(this, this, [this] { ++interstitialRequests; });
  }
  void TearDown() override {
    AdManager::InterAdClose.Unsubscribe(this, this);
    scene.reset();
    SoundDevice::Install(nullptr);
    nf::Clock::SetNowSourceForTests(nullptr);
    UserData::ResetForTests();
    nf::Haptics::ClearRequests();
    AudioFixture::TearDown();
  }

  // Builds the scene and runs its first frame.
  void Launch() {
    scene = std::make_unique<nf::Scene>();
    BuildGameScene(*scene);
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Run(1);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      scene->Frame(1.f / 60.f);
      now += 1.0 / 60.0;
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.f + 0.5f)); }
  void AdvanceClock(double seconds) {
    utcTicks += static_cast<int64_t>(seconds * nf::Clock::TicksPerSecond);
  }

  nf::GameObject& Object(const std::string& name) {
    nf::GameObject* o = scene->Find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  // A tap on the button as the player makes it; false when the button could not be tapped.
  bool Press(const std::string& name) {
    auto* button = Object(name).GetComponent<nf::Button>();
    const bool clicked = button && button->Press();
    Run(1);
    return clicked;
  }
  std::string TextOf(const std::string& name) {
    return Object(name).GetComponent<nf::Label>()->text;
  }
  std::string SpriteOf(const std::string& name) {
    return Object(name).GetComponent<nf::Sprite>()->spriteName;
  }

  int Played(const std::string& clip) const {
    return static_cast<int>(std::count_if(
        device->Requests().begin(), device->Requests().end(),
        [&](const Request& r) { return r.kind == Request::Kind::Play && r.clip == clip; }));
  }

  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
  std::unique_ptr<nf::NullAudioDevice> device;
  std::unique_ptr<nf::Scene> scene;
  GameManager* gm = nullptr;
  int interstitialRequests = 0;
  // 2026-06-01 12:00 UTC.
  int64_t utcTicks = nf::Clock::TicksFromCivil({2026, 6, 1, 12, 0, 0, 0});
};

}  // namespace flow::test
