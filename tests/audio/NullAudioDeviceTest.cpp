/*
 * Checks the device that plays no sound but keeps the books as if it did: which channel holds
 * which clip, when it ends, and a list of the requests made. SetUp writes a 0.5 s and a 2 s clip,
 * then gives the device a clock that reads the fixture's now, so a test moves time by adding to it
 * and nothing waits. The tests read results from the channel states, the request list and the
 * captured log lines, clearing the last two where earlier entries would get in the way.
 */
#include <gtest/gtest.h>

#include "engine/audio/NullAudioDevice.h"
#include "tests/audio/AudioFixture.h"

namespace nf {
namespace {

using Kind = NullAudioDevice::Request::Kind;
using State = AudioDevice::ChannelState;

class NullDevice : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    WriteWav("Audio/SE/short.wav", 0.5);
    WriteWav("Audio/SE/long.wav", 2.0);
    // 31 channels leave one outside the range of 30 that the pool test fills.
    device = std::make_unique<NullAudioDevice>(root, 31, [this] { return now; });
    // Clips are named by file name without the extension and come back in alphabetical order.
    ASSERT_EQ(device->LoadFolder("Audio/SE"), (std::vector<std::string>{"long", "short"}));
    lines.clear();
  }
  std::unique_ptr<NullAudioDevice> device;
};

TEST_F(NullDevice, RecordsEveryRequestWithItsParameters) {
  auto channel = device->Play("long", {.volume = 0.5f, .pitch = 1.5f, .loop = true});
  ASSERT_EQ(channel, 0);
  device->SetVolume(0, 0.25f);
  device->Pause(0);
  device->Resume(0);
  device->Stop(0);
  device->PlayOn(7, "short", {.volume = 3.f, .pitch = 9.f});  // out of range: clamped

  const auto& r = device->Requests();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].kind, Kind::Play);
  EXPECT_EQ(r[0].clip, "long");
  EXPECT_FLOAT_EQ(r[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(r[0].pitch, 1.5f);
  EXPECT_TRUE(r[0].loop);
  EXPECT_EQ(r[1].kind, Kind::Volume);
  EXPECT_FLOAT_EQ(r[1].volume, 0.25f);
  EXPECT_EQ(r[2].kind, Kind::Pause);
  EXPECT_EQ(r[3].kind, Kind::Resume);
  EXPECT_EQ(r[4].kind, Kind::Stop);
  EXPECT_EQ(r[4].channel, 0);
  EXPECT_EQ(r[5].channel, 7);
  EXPECT_FLOAT_EQ(r[5].volume, 1.f);
  EXPECT_FLOAT_EQ(r[5].pitch, AudioDevice::kMaxPitch);
  EXPECT_FALSE(r[5].loop);
  EXPECT_TRUE(lines.empty());
}

TEST_F(NullDevice, ASoundEndsAfterItsLengthAtItsPitchAndPauseHoldsItsPlace) {
  device->PlayOn(0, "long", {.pitch = 2.f});  // 1 s at double speed
  device->PlayOn(1, "short", {.loop = true});
  device->PlayOn(2, "long", {});
  // 0.99 s is just short of the 1 s that a 2 s clip lasts at pitch 2; the next step passes it at
  // 1.01 s.
  now += 0.99;
  EXPECT_TRUE(device->IsPlaying(0));
  EXPECT_EQ(device->ClipOf(0), "long");
  now += 0.02;
  EXPECT_EQ(device->State(0), State::Idle);
  EXPECT_EQ(device->ClipOf(0), "");

  device->Pause(2);  // 1.01 s in
  now += 10.0;
  EXPECT_EQ(device->State(2), State::Paused) << "paused time does not count";
  device->Resume(2);
  // 1.01 s before the pause and 0.98 s after make 1.99 s of the 2 s clip. The last 0.02 s takes it
  // past the end.
  now += 0.98;
  EXPECT_TRUE(device->IsPlaying(2));
  now += 0.02;
  EXPECT_EQ(device->State(2), State::Idle);
  EXPECT_TRUE(device->IsPlaying(1)) << "a loop never ends by itself";
}

TEST_F(NullDevice, PoolTakesTheFirstFreeChannelOfItsRangeAndDropsWhenFull) {
  // A range is a first channel and a count, so this one covers channels 0 to 29.
  const AudioDevice::ChannelRange effects{0, 30};
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(device->Play("short", {}, effects), i) << "the same clip twice takes two channels";
  }
  device->ClearRequests();
  EXPECT_EQ(device->Play("short", {}, effects), std::nullopt);
  EXPECT_TRUE(device->Requests().empty()) << "the 31st is dropped, nothing is cut off";
  EXPECT_EQ(device->Play("long", {}), 30) << "a channel outside the range is still free";

  device->Stop(12);
  // The freed channel is reused although 30 others stay busy.
  EXPECT_EQ(device->Play("long", {}, effects), 12);
  // The half-second clips are over, but channels 12 and 30 hold the 2 s clip and still play. The
  // search starts again from the front of the range, hence 0.
  now += 0.6;  // the short ones have ended
  EXPECT_EQ(device->Play("long", {}, effects), 0);
  // Five channels from 28 would reach 32, but the pool ends at 30.
  EXPECT_EQ(device->Play("long", {}, {28, 5}), 28) << "a range is cut at the end of the pool";
}

TEST_F(NullDevice, PausedChannelKeepsItsSoundUntilResumedOrStopped) {
  device->PlayOn(0, "short", {});
  device->Pause(0);
  // The range is channel 0 alone, and a paused channel counts as taken.
  EXPECT_EQ(device->Play("long", {}, {0, 1}), std::nullopt);
  device->PlayOn(0, "long", {});
  EXPECT_EQ(device->State(0), State::Playing) << "playing on a channel replaces its sound";
  EXPECT_EQ(device->ClipOf(0), "long");
  // Empties the list so that the check below sees only whether the two calls without effect were
  // recorded.
  device->ClearRequests();
  device->Resume(0);  // not paused: nothing to do
  device->Pause(5);   // idle: nothing to do
  EXPECT_TRUE(device->Requests().empty());
}

TEST_F(NullDevice, MissingClipIsLoggedOncePerNameAndPlaysNothing) {
  EXPECT_FALSE(device->LoadClip("Audio/SE", "nope"));
  EXPECT_EQ(device->Play("nope", {}), std::nullopt);
  EXPECT_FALSE(device->PlayOn(3, "nope", {}));
  EXPECT_EQ(device->Play("other", {}), std::nullopt);
  EXPECT_EQ(device->Play("other", {}), std::nullopt);
  // One line for each name: the failed load has already reported "nope", so playing it adds
  // nothing, and the second try at "other" is silent too.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"nope\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"other\""), std::string::npos) << lines[1];
  EXPECT_TRUE(device->Requests().empty());
  EXPECT_TRUE(device->LoadClip("Audio/SE", "short"));
}

TEST_F(NullDevice, LoadingSkipsOtherFilesAndRejectsBrokenClips) {
  // Valid wave data under another extension is passed over without a log line, while the broken
  // .wav below is tried and reported.
  WriteWav("Audio/SE/readme.txt", 0.1);
  std::ofstream(root / "Audio/SE/broken.wav") << "not a wave";
  EXPECT_EQ(device->LoadFolder("Audio/SE"), (std::vector<std::string>{"long", "short"}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("broken"), std::string::npos) << lines[0];
  EXPECT_FALSE(device->HasClip("broken"));
  EXPECT_FALSE(device->HasClip("readme"));
  EXPECT_EQ(device->ClipLength("short"), 0.5);
  EXPECT_EQ(device->ClipLength("broken"), std::nullopt);
}

// Both clips loop and the clock stands still, so channel 4 can only be idle because its clip was
// loaded again.
TEST_F(NullDevice, ReloadingAClipStopsTheChannelsPlayingIt) {
  device->PlayOn(4, "long", {.loop = true});
  device->PlayOn(5, "short", {.loop = true});
  EXPECT_TRUE(device->LoadClip("Audio/SE", "long"));
  EXPECT_EQ(device->State(4), State::Idle);
  EXPECT_TRUE(device->IsPlaying(5));
}

TEST_F(NullDevice, PositionedSoundsFadeWithDistanceToTheListener) {
  device->PlayOn(0, "long", {.volume = 0.8f, .loop = true, .position = Vec3(25, 0, 0)});
  device->PlayOn(1, "long", {.volume = 0.8f, .loop = true});
  // At 25 units the factor is (40 - 25) / (40 - 10) = 0.5, and 0.8 * 0.5 = 0.4. The sound without
  // a position keeps its full 0.8.
  EXPECT_FLOAT_EQ(device->Requests()[0].volume, 0.4f) << "halfway between 10 and 40 units";
  EXPECT_FLOAT_EQ(device->Requests()[1].volume, 0.8f);
  device->ClearRequests();

  // The listener is now 3 units away, inside the 10 where nothing is lost, so the volume returns
  // to 0.8.
  device->SetListener({.position = Vec3(25, 0, 3)});
  ASSERT_EQ(device->Requests().size(), 1u) << "only the positioned sound changes";
  EXPECT_EQ(device->Requests()[0].channel, 0);
  EXPECT_FLOAT_EQ(device->Requests()[0].volume, 0.8f);
  // 125 units away is beyond the 40 where a sound fades out completely.
  device->SetListener({.position = Vec3(-100, 0, 0)});
  EXPECT_FLOAT_EQ(device->Requests().back().volume, 0.f);
  // VolumeOf gives the volume that was asked for, before distance is applied, so the sound can
  // come back when the listener returns.
  EXPECT_FLOAT_EQ(device->VolumeOf(0), 0.8f);
}

TEST_F(NullDevice, MuteSilencesWithoutStopping) {
  device->PlayOn(0, "long", {});
  device->SetMuted(true);
  EXPECT_TRUE(device->Muted());
  // The channel keeps its sound and its place while muted; the mute is recorded as a request of
  // its own.
  EXPECT_TRUE(device->IsPlaying(0));
  EXPECT_EQ(device->Requests().back().kind, Kind::Mute);
  EXPECT_TRUE(device->Requests().back().muted);
}

}  // namespace
}  // namespace nf
