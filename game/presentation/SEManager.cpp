/*
 * Plays each effect on the first channel of the pool that is not sounding. PlaySE() checks the
 * name against the loaded clips, then starts the sound at once or after the delay; both ways end
 * in Play(), which checks the mute.
 */
#include "game/presentation/SEManager.h"

#include "game/core/DelayMethod.h"

void SEManager::Init() {
  _audioDirectoryPath = "Audio/SE";
  _audioSourceNum = kChannels;
  _volumeDefult = 1.f;
  _isLoop = false;
  _firstChannel = 0;
  AudioManager::Init();
}

void SEManager::PlaySE(std::string_view name, float delay, float pitch, float volume) {
  if (name.empty()) {
    nf::Log::Write("SE名空です。");
    return;
  }
  if (!_audoClipDic.contains(name)) {
    nf::Log::Write(std::string(name) + "という名前のSEがありません");
    return;
  }
  if (delay == 0.f) {
    Play(name, pitch, volume);
  } else {
    // The mute is read when the sound starts, so a mute in between silences it.
    DelayMethod(this, delay,
                [this, clip = std::string(name), pitch, volume] { Play(clip, pitch, volume); });
  }
}

void SEManager::Play(std::string_view name, float pitch, float volume) {
  if (_isMute) return;
  for (AudioSource& source : _audioSourceList) {
    if (source.isPlaying()) continue;
    // Set before Play(), which starts the sound with these values; a reused channel still holds
    // those of its last effect.
    source.SetPitch(pitch);
    source.SetClip(name);
    source.SetVolume(volume);
    source.Play();
    return;
  }
}

void SEManager::StopSE(std::string_view name) {
  for (AudioSource& source : _audioSourceList) {
    // One effect may sound on several channels, so the loop goes through them all. An idle
    // channel's clip is empty, and an empty name would match it.
    if (!name.empty() && source.playingClip() == name) source.Stop();
  }
}

void SEManager::StopAllSE() {
  for (AudioSource& source : _audioSourceList) source.Stop();
}
