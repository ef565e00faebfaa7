#pragma once
// The sound-effect player: 30 channels, so up to 30 effects sound at once and a 31st is dropped.
#include <string_view>

#include "game/presentation/AudioManager.h"

class SEManager : public AudioManager<SEManager> {
 public:
  static constexpr int kChannels = 30;

  void PlaySE(std::string_view name, float delay = 0.f, float pitch = 1.f, float volume = 1.f);
  void StopSE(std::string_view name);
  void StopAllSE();
  bool IsBGM() const override { return false; }

 protected:
  friend class Singleton<SEManager>;
  void Init() override;

 private:
  void Play(std::string_view name, float pitch, float volume);
};

// For game code that may run without the sound player (tests, tools): no player, no sound.
inline void PlaySE(std::string_view name) {
  if (SEManager* se = SEManager::Instance()) se->PlaySE(name);
}
inline void StopSE(std::string_view name) {
  if (SEManager* se = SEManager::Instance()) se->StopSE(name);
}
