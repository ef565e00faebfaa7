#pragma once
// The sound device the players play on. The app installs the speaker at start-up; until then
// (and in tests that install nothing) a silent recording device stands in, so playing a sound
// never needs a device check.
#include "engine/audio/AudioDevice.h"

class SoundDevice {
 public:
  // Not owned: the app keeps the device alive while the scene runs. nullptr uninstalls it.
  static void Install(nf::AudioDevice* device);
  static nf::AudioDevice& Get();

 private:
  inline static nf::AudioDevice* installed_ = nullptr;
};
