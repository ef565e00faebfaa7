/*
 * Picks the output backend once, at creation, trying the mixer before the null device.
 */
#include "engine/audio/CreateAudioDevice.h"

#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"

namespace nf {

std::unique_ptr<AudioDevice> CreateAudioDevice(std::filesystem::path root, int channels,
                                               NullAudioDevice::Clock clock) {
  std::string error;
  // `root` is copied here because the fallback below still needs it.
  if (auto mixer = MixerAudioDevice::Open(root, channels, error)) return mixer;
  Log::Write("audio: no sound device (" + error + "); sound is off");
  return std::make_unique<NullAudioDevice>(std::move(root), channels, std::move(clock));
}

}  // namespace nf
