#pragma once
// The music player: one looping channel at half volume, which can fade out into the next music.
#include <string>
#include <string_view>

#include "game/presentation/AudioManager.h"
#include "game/presentation/SEManager.h"

class BGMManager : public AudioManager<BGMManager> {
 public:
  void PlayBGM(std::string_view name);
  void StopBGM();
  void ChangeLoop(bool isLoop);
  // Fades the music out, then plays `nextName` (nothing when empty).
  void FadeOutBGM(std::string_view nextName);
  void Pause();
  void Resume();
  void SetIsMuteBGM(bool isMuteBGM) override;
  bool IsBGM() const override { return true; }

 protected:
  friend class Singleton<BGMManager>;
  void Init() override;
  void Update() override;

 private:
  AudioSource& Channel() { return _audioSourceList.front(); }

  // Volume lost per second of game time while fading.
  static constexpr float kFadeSpeed = 0.9f;

  std::string _lastBGMName;
  bool _isFadeOut = false;
};
