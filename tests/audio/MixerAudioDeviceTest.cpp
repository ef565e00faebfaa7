/*
 * Plays real clips through SDL's dummy driver and checks that channels end, loop, pause and stop
 * as asked, and that creation falls back to the null device when no driver opens. The driver is
 * picked by an environment variable that ScopedEnv sets just while a device is being opened.
 * Playback runs in real time here, so BecomesIdle polls a channel up to a limit instead of moving
 * the fixture's clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/audio/CreateAudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "tests/audio/AudioFixture.h"

namespace nf {
namespace {

using State = AudioDevice::ChannelState;
const std::filesystem::path kGenerated = NF_GENERATED_AUDIO_ROOT;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Returns false only after the whole time has passed, so a check that expects false always costs
// the full wait.
bool BecomesIdle(const AudioDevice& device, int channel, std::chrono::milliseconds within) {
  auto until = std::chrono::steady_clock::now() + within;
  while (std::chrono::steady_clock::now() < until) {
    if (device.State(channel) == State::Idle) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

using CreateAudioDeviceTest = AudioFixture;

TEST_F(CreateAudioDeviceTest, WithoutASoundDeviceFallsBackToNullWithOneLogLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  auto device = CreateAudioDevice(root, 4);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->Backend(), "null");
  EXPECT_EQ(device->ChannelCount(), 4);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];
}

class MixerDevice : public AudioFixture {
 protected:
  void SetUp() override {
    // Comes first so that the log is captured before the device opens and can explain a failure
    // below.
    AudioFixture::SetUp();
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    device = CreateAudioDevice(kGenerated, 8);
    ASSERT_EQ(device->Backend(), "SDL_mixer") << (lines.empty() ? "" : lines[0]);
  }
  std::unique_ptr<AudioDevice> device;
};

TEST_F(MixerDevice, LoadsTheGeneratedClipsAndPlaysThemToTheEnd) {
  auto names = device->LoadFolder("Audio/SE");
  EXPECT_GE(names.size(), 50u);
  EXPECT_TRUE(device->LoadClip("Audio/BGM", "BGM_Forest_Light_Wind"));
  EXPECT_TRUE(lines.empty()) << lines[0];

  auto click = device->Play("Click", {});
  ASSERT_TRUE(click);
  EXPECT_EQ(device->ClipOf(*click), "Click");
  EXPECT_TRUE(BecomesIdle(*device, *click, std::chrono::seconds(3)))
      << "a short effect ends by itself";

  // Started together, the copy at four times the rate ends while the original still plays.
  auto slow = device->Play("SE_water", {.volume = 0.3f});
  auto fast = device->Play("SE_water", {.volume = 0.3f, .pitch = 4.f});
  ASSERT_TRUE(slow && fast);
  EXPECT_TRUE(BecomesIdle(*device, *fast, std::chrono::seconds(3)));
  EXPECT_TRUE(device->IsPlaying(*slow));
  auto again = device->Play("SE_water", {.pitch = 4.f});  // the cached resampled copy
  ASSERT_TRUE(again);
  EXPECT_TRUE(BecomesIdle(*device, *again, std::chrono::seconds(3)));
  // Two copies at four times the rate take about a quarter of the clip each, so the original is
  // only about halfway through.
  EXPECT_TRUE(device->IsPlaying(*slow));
}

TEST_F(MixerDevice, MusicLoopsPausesResumesAndStops) {
  ASSERT_TRUE(device->LoadClip("Audio/BGM", "BGM_Forest_Light_Wind"));
  ASSERT_TRUE(device->LoadClip("Audio/SE", "Click"));
  ASSERT_TRUE(device->PlayOn(7, "Click", {.volume = 0.5f, .loop = true}));
  // Click is a short effect, so still playing after 300 ms shows that it started over.
  EXPECT_FALSE(BecomesIdle(*device, 7, std::chrono::milliseconds(300))) << "loops past its end";
  device->Pause(7);
  EXPECT_EQ(device->State(7), State::Paused);
  device->Resume(7);
  EXPECT_EQ(device->State(7), State::Playing);
  // Channel 7 is still busy with the looping click; PlayOn takes it over without a Stop.
  device->PlayOn(7, "BGM_Forest_Light_Wind", {.volume = 0.5f, .loop = true});
  device->SetVolume(7, 0.1f);
  device->SetMuted(true);
  EXPECT_TRUE(device->IsPlaying(7));
  device->Stop(7);
  EXPECT_EQ(device->State(7), State::Idle);
}

TEST_F(MixerDevice, OnlyOneCanBeOpen) {
  std::string error;
  // The fixture's device is still open, so a second one is refused with a null pointer and a
  // reason.
  EXPECT_EQ(MixerAudioDevice::Open(kGenerated, 2, error), nullptr);
  EXPECT_FALSE(error.empty());
  // The open device has to be gone before another can open. The driver variable is set again
  // because the one from SetUp ended with that function.
  device.reset();
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  EXPECT_NE(MixerAudioDevice::Open(kGenerated, 2, error), nullptr) << error;
}

}  // namespace
}  // namespace nf
