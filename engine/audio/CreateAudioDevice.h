#pragma once
// The game's sound device: the speaker when there is one, else the null device, so a machine
// without sound (a server, a CI box, a bad SDL_AUDIODRIVER) still runs the game.
#include <memory>

#include "engine/audio/NullAudioDevice.h"

namespace nf {

// Falls back with exactly one log line giving the reason. `clock` times the null device.
std::unique_ptr<AudioDevice> CreateAudioDevice(std::filesystem::path root,
                                               int channels = AudioDevice::kDefaultChannels,
                                               NullAudioDevice::Clock clock = {});

}  // namespace nf
