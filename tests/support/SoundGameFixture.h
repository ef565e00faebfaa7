#pragma once
// A game fixture whose scene plays on a recording sound device over a resource root of silent
// clips, with the haptics record cleared around each test. Each frame moves the device's clock
// with game time.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/device/Haptics.h"
#include "game/presentation/SoundDevice.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/GameFixture.h"

namespace nf::test {

class SoundGameFixture : public GameFixture<AudioFixture> {
 protected:
  using Request = NullAudioDevice::Request;

  // A clip under the root's Audio folder, such as {"SE/Click", 0.5}.
  struct Clip {
    std::string name;
    double seconds;
  };
  struct Sounds {
    std::vector<Clip> clips;
    std::optional<uint64_t> seed = std::nullopt;
    // The first frame plays at the starting time and the clock moves after each frame.
    bool clockAfterFrame = false;
  };

  explicit SoundGameFixture(Sounds sounds) : GameFixture(sounds.seed), sounds_(std::move(sounds)) {}

  void InstallBeforeStore() override {
    for (const Clip& clip : sounds_.clips) {
      const std::filesystem::path path = "Audio/" + clip.name + ".wav";
      std::filesystem::create_directories(root / path.parent_path());
      WriteWav(path.string(), clip.seconds);
    }
    device = std::make_unique<NullAudioDevice>(root, AudioDevice::kDefaultChannels,
                                               [this] { return now; });
    SoundDevice::Install(device.get());
  }
  void InstallAfterStore() override { Haptics::ClearRequests(); }
  void RemoveBeforeStore() override { SoundDevice::Install(nullptr); }
  void RemoveAfterStore() override { Haptics::ClearRequests(); }

  void Frame() override {
    if (!sounds_.clockAfterFrame) now += 1.0 / 60.0;
    GameFixture::Frame();
    if (sounds_.clockAfterFrame) now += 1.0 / 60.0;
  }

  std::vector<Request> Requests(Request::Kind kind) const {
    std::vector<Request> out;
    for (const Request& r : device->Requests())
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  int PlayCount(const std::string& clip) const {
    int n = 0;
    for (const Request& r : device->Requests())
      if (r.kind == Request::Kind::Play && r.clip == clip) ++n;
    return n;
  }

  std::unique_ptr<NullAudioDevice> device;

 private:
  Sounds sounds_;
};

}  // namespace nf::test
