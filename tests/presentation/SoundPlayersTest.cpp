// The sound-effect and music players as the game drives them: by clip name, on frames of game
// time, following the saved mute settings.
#include <gtest/gtest.h>

#include "game/presentation/AudioName.h"
#include "game/presentation/SoundListener.h"
#include "tests/presentation/PlayersFixture.h"

namespace presentation::test {
namespace {

using State = nf::AudioDevice::ChannelState;

class SoundPlayersTest : public PlayersFixture {};

TEST_F(SoundPlayersTest, EffectsTakeTheFirstFreeOfTheirThirtyChannelsAndNeverTheMusicOne) {
  se->PlaySE(AudioName::CLICK);
  se->PlaySE(AudioName::CLICK);
  // After the name come the delay in seconds, the pitch and the volume.
  se->PlaySE(AudioName::GET_ITEM, 0.f, 1.5f, 0.4f);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(plays[i].channel, i);
    EXPECT_EQ(plays[i].clip, "Click");
    EXPECT_FLOAT_EQ(plays[i].volume, 1.f);
    EXPECT_FLOAT_EQ(plays[i].pitch, 1.f);
    EXPECT_FALSE(plays[i].loop);
  }
  EXPECT_EQ(plays[2].channel, 2);
  EXPECT_FLOAT_EQ(plays[2].pitch, 1.5f);
  EXPECT_FLOAT_EQ(plays[2].volume, 0.4f);

  // Channels 0 to 2 are taken, so these 27 calls fill 3 to 29 and leave none free.
  for (int i = 3; i < SEManager::kChannels; ++i) se->PlaySE(AudioName::BUBLE04);
  se->PlaySE(AudioName::BUBLE04);  // the 31st is dropped
  plays = Plays();
  ASSERT_EQ(plays.size(), 30u);
  EXPECT_EQ(plays.back().channel, 29);
  // The music channel's index is kChannels, one past the last effect channel, so an effect that
  // overflowed the range would show up here.
  EXPECT_EQ(device->State(kMusicChannel), State::Idle);

  // The clicks end after half a second (the item, pitched up, after 1.33 s): their channels free
  // up.
  RunSeconds(0.6f);
  // Channel 2 is still busy with the item, but the search starts from the lowest index, so the
  // click lands on 0 again.
  se->PlaySE(AudioName::CLICK);
  EXPECT_EQ(Plays().back().channel, 0);
}

TEST_F(SoundPlayersTest, BadNamesAreLoggedAndNothingPlays) {
  struct Case {
    bool music;
    std::string name, line;
  };
  for (const Case& c : {
           Case{false, "", "SE名空です。"},
           Case{false, "Nope", "Nopeという名前のSEがありません"},
           // Each player knows only its own folder.
           Case{false, AudioName::BGM_FOREST_LIGHT_WIND,
                "BGM_Forest_Light_Windという名前のSEがありません"},
           Case{true, "", "BGM名空です。"},
           Case{true, AudioName::CLICK, "Clickという名前のBGMがありません"},
       }) {
    SCOPED_TRACE(c.name);
    // Log lines pile up across the cases; clearing them lets the check below demand exactly one
    // line per bad name.
    lines.clear();
    if (c.music) {
      bgm->PlayBGM(c.name);
    } else {
      se->PlaySE(c.name);
    }
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(Plays().empty());
  }
}

TEST_F(SoundPlayersTest, DelayedEffectWaitsOnGameTimeAndIsSilencedByAMuteInBetween) {
  se->PlaySE(AudioName::CLICK, 0.5f, 1.f, 1.f);
  RunSeconds(0.4f);
  EXPECT_TRUE(Plays().empty());
  // Frames go on but game time stands still, so these two seconds add nothing to the 0.4 s already
  // waited; the 0.15 s afterwards brings it to 0.55 s, past the 0.5 s delay.
  scene->clock.timeScale = 0.f;
  RunSeconds(2.f);
  EXPECT_TRUE(Plays().empty());
  scene->clock.timeScale = 1.f;
  RunSeconds(0.15f);
  ASSERT_EQ(Plays().size(), 1u);
  EXPECT_EQ(Plays()[0].clip, "Click");

  device->ClearRequests();
  se->PlaySE(AudioName::CLICK, 0.5f, 1.f, 1.f);
  // The mute comes after the request was made, so a check of the setting only at the call would
  // let this click through.
  UserData::IsMute = true;
  RunSeconds(1.f);
  EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundPlayersTest, MutingEffectsSilencesNewOnesButLetsPlayingOnesAndTheMusicGoOn) {
  se->PlaySE(AudioName::GET_ITEM);
  UserData::IsMute = true;
  EXPECT_EQ(device->State(0), State::Playing);
  EXPECT_TRUE(Requests(Request::Kind::Stop).empty());
  se->PlaySE(AudioName::CLICK);
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  auto plays = Plays();
  // The item and the music; the click asked for while muted never reached the device.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].channel, kMusicChannel);

  UserData::IsMute = false;
  se->PlaySE(AudioName::CLICK);
  EXPECT_EQ(Plays().back().clip, "Click");
}

TEST_F(SoundPlayersTest, SavedMuteSettingsHoldFromTheStart) {
  UserData::IsMute = true;
  UserData::IsMuteBGM = true;
  // SetUp has already started players with sound on, so a new scene is needed for players that
  // meet the settings at their start.
  StartPlayers();
  se->PlaySE(AudioName::CLICK);
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundPlayersTest, StopSEStopsEveryChannelOfThatClipOnly) {
  se->PlaySE(AudioName::CLICK);
  se->PlaySE(AudioName::GET_ITEM);
  se->PlaySE(AudioName::CLICK);
  device->ClearRequests();

  // A clip that is on no channel sends the device nothing, not even a stop.
  se->StopSE(AudioName::BUBLE04);
  EXPECT_TRUE(device->Requests().empty());

  se->StopSE(AudioName::CLICK);
  EXPECT_EQ(device->State(0), State::Idle);
  EXPECT_EQ(device->State(1), State::Playing);
  EXPECT_EQ(device->State(2), State::Idle);

  // Music is started only to show that stopping all effects leaves its channel alone.
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  se->StopAllSE();
  EXPECT_EQ(device->State(1), State::Idle);
  EXPECT_EQ(device->State(kMusicChannel), State::Playing);
}

TEST_F(SoundPlayersTest, MusicLoopsAtHalfVolumeAndGoesOnWhenAskedForAgain) {
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].channel, kMusicChannel);
  EXPECT_EQ(plays[0].clip, "BGM_Forest_Light_Wind");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);

  // Farm to ranch: the same music, not restarted, even past the end of the clip.
  RunSeconds(4.f);
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  EXPECT_EQ(Plays().size(), 1u);

  // To the store and back to the farm: from the beginning.
  bgm->StopBGM();
  EXPECT_EQ(device->State(kMusicChannel), State::Idle);
  // Set while nothing plays, the pitch is kept and goes out with the next play request.
  bgm->ChangePitch(1.25f);
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  plays = Plays();
  // After a stop the same clip is a new play request, unlike the repeat above, which left the
  // count at one.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_FLOAT_EQ(plays[1].pitch, 1.25f);
}

TEST_F(SoundPlayersTest, MutedMusicRemembersTheLastAskedForAndUnmutingPlaysItFromTheStart) {
  UserData::IsMuteBGM = true;
  bgm->PlayBGM(kOtherMusic);
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  se->PlaySE(AudioName::CLICK);  // effects are not music
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "Click");

  // Changing the setting is enough: the music starts with no further call to the player, and only
  // the later of the two names asked for is played.
  UserData::IsMuteBGM = false;
  plays = Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].clip, "BGM_Forest_Light_Wind");
  EXPECT_EQ(plays[1].channel, kMusicChannel);

  UserData::IsMuteBGM = true;
  EXPECT_EQ(device->State(kMusicChannel), State::Idle);
  // No frame has run since the click began, so it is still sounding; muting music stops the music
  // channel at once and no effect.
  EXPECT_EQ(device->State(0), State::Playing);
}

TEST_F(SoundPlayersTest, FadeOutLowersTheVolumeOnGameTimeThenPlaysTheNextMusic) {
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  bgm->FadeOutBGM(kOtherMusic);
  Run(18);
  // 18 frames at 60 a second are 0.3 s; at 0.9 a second the volume drops by 0.27, from 0.5 to
  // 0.23.
  EXPECT_NEAR(device->VolumeOf(kMusicChannel), 0.5f - 0.9f * 18 / 60.f, 1e-4f);
  scene->clock.timeScale = 0.f;
  RunSeconds(1.f);
  EXPECT_NEAR(device->VolumeOf(kMusicChannel), 0.5f - 0.9f * 18 / 60.f, 1e-4f);
  scene->clock.timeScale = 1.f;

  // 0.5 / 0.9 s in all: the 34th frame of fading reaches 0.
  Run(15);
  // 33 frames of fading leave 0.5 - 0.9 * 33 / 60 = 0.005, so the old clip is still on; the frames
  // at time scale 0 don't count.
  EXPECT_EQ(device->ClipOf(kMusicChannel), "BGM_Forest_Light_Wind");
  Run(1);
  EXPECT_EQ(device->ClipOf(kMusicChannel), kOtherMusic);
  // The next music starts at the full music volume, not at the faded one.
  EXPECT_FLOAT_EQ(device->VolumeOf(kMusicChannel), 0.5f);
  Run(60);  // the fade is over
  EXPECT_FLOAT_EQ(device->VolumeOf(kMusicChannel), 0.5f);

  // An empty name means no music follows: the fade ends in silence, and the play count stays at
  // the two earlier starts.
  bgm->FadeOutBGM("");
  RunSeconds(1.f);
  EXPECT_EQ(device->State(kMusicChannel), State::Idle);
  EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(SoundPlayersTest, PauseKeepsTheMusicAndEndsAFade) {
  bgm->PlayBGM(AudioName::BGM_FOREST_LIGHT_WIND);
  bgm->FadeOutBGM(kOtherMusic);
  Run(10);
  bgm->Pause();
  EXPECT_EQ(device->State(kMusicChannel), State::Paused);
  // Ten frames had brought the volume down to 0.35; pausing puts it back to 0.5, so the music
  // doesn't resume half faded.
  EXPECT_FLOAT_EQ(device->VolumeOf(kMusicChannel), 0.5f);
  // Longer than the 0.39 s the fade had left, so a fade that survived the pause would have
  // switched to the other music by now.
  RunSeconds(1.f);
  bgm->Resume();
  EXPECT_EQ(device->State(kMusicChannel), State::Playing);
  EXPECT_EQ(device->ClipOf(kMusicChannel), "BGM_Forest_Light_Wind");
  // Resuming continues the paused clip without a second play request.
  EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(SoundPlayersTest, BothPlayersShareOneListenerOnTheirObject) {
  // Both players sit on the one object StartPlayers creates; if each added a listener of its own,
  // there would be two.
  EXPECT_EQ(se->gameObject().GetComponents<SoundListener>().size(), 1u);
}

}  // namespace
}  // namespace presentation::test
