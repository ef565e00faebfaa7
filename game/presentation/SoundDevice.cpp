#include "game/presentation/SoundDevice.h"

#include "engine/audio/NullAudioDevice.h"

void SoundDevice::Install(nf::AudioDevice* device) { installed_ = device; }

nf::AudioDevice& SoundDevice::Get() {
  if (installed_) return *installed_;
  static nf::NullAudioDevice silent{std::filesystem::path{}};
  return silent;
}
