#include "game/presentation/BGMManager.h"

#include "engine/core/Time.h"

void BGMManager::Init() {
  _audioDirectoryPath = "Audio/BGM";
  _audioSourceNum = 1;
  _volumeDefult = 0.5f;
  _isLoop = true;
  // After the effects' channels on the shared device.
  _firstChannel = SEManager::kChannels;
  AudioManager::Init();
}

void BGMManager::PlayBGM(std::string_view name) {
  if (name.empty()) {
    nf::Log::Write("BGM名空です。");
    return;
  }
  if (!_audoClipDic.contains(name)) {
    nf::Log::Write(std::string(name) + "という名前のBGMがありません");
    return;
  }
  _lastBGMName = name;
  if (_isMuteBGM || UserData::IsMuteBGM) return;
  // Asking again for the music that is on lets it go on uninterrupted.
  if (Channel().isPlaying() && Channel().playingClip() == name) return;

  _isFadeOut = false;
  Channel().SetVolume(_volumeDefult);
  _nextAudioName.clear();
  Channel().SetClip(name);
  Channel().Play();
}

void BGMManager::StopBGM() {
  Channel().Stop();
  Channel().SetVolume(_volumeDefult);
  _isFadeOut = false;
}

void BGMManager::ChangeLoop(bool isLoop) { Channel().SetLoop(isLoop); }

void BGMManager::FadeOutBGM(std::string_view nextName) {
  _nextAudioName = nextName;
  _isFadeOut = true;
}

void BGMManager::Pause() {
  Channel().Pause();
  Channel().SetVolume(_volumeDefult);
  _isFadeOut = false;
}

void BGMManager::Resume() { Channel().UnPause(); }

void BGMManager::SetIsMuteBGM(bool isMuteBGM) {
  _isMuteBGM = isMuteBGM;
  if (isMuteBGM) {
    StopBGM();
  } else {
    // Unmuting starts the last music asked for from its beginning.
    PlayBGM(std::string(_lastBGMName));
  }
}

void BGMManager::Update() {
  if (!_isFadeOut) return;
  Channel().SetVolume(Channel().volume() - kFadeSpeed * nf::Time::deltaTime());
  if (Channel().volume() <= 0.f) {
    StopBGM();
    // A copy: PlayBGM clears the field it would otherwise be reading.
    if (!_nextAudioName.empty()) PlayBGM(std::string(_nextAudioName));
  }
}
