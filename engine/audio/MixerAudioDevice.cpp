/*
 * Drives SDL_mixer and holds the loaded clips with their pitched copies. Open starts SDL audio and
 * the mixer and sizes the channel pool; the destructor undoes this. LoadFile fills clips_,
 * StartChannel gets the samples for the wanted pitch from ChunkFor, and the other hooks pass
 * straight to the mixer by channel number.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

namespace nf {
namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
bool deviceOpen = false;

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }
}  // namespace

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::filesystem::path root, int channels,
                                                         std::string& error) {
  if (deviceOpen) {
    error = "the sound device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    error = SdlError("SDL audio");
    return nullptr;
  }
  // Keep 16-bit samples whatever the device prefers: pitched copies are resampled in that format.
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) < 0) {
    error = SdlError("SDL_mixer");
    // Undoes the init above, so a failed Open does not keep the audio subsystem running.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  int outputChannels = 2;
  // The device may not grant the two channels asked for, and ChunkFor needs the real number to
  // split samples into frames.
  Mix_QuerySpec(nullptr, nullptr, &outputChannels);
  Mix_AllocateChannels(channels);
  deviceOpen = true;
  return std::unique_ptr<MixerAudioDevice>(
      new MixerAudioDevice(std::move(root), channels, outputChannels));
}

MixerAudioDevice::MixerAudioDevice(std::filesystem::path root, int channels, int outputChannels)
    : AudioDevice(std::move(root), channels), outputChannels_(outputChannels) {}

MixerAudioDevice::~MixerAudioDevice() {
  // All channels halt first, so nothing plays from samples about to be freed; the chunks go before
  // the mixer closes.
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_AllocateChannels(0);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

std::string MixerAudioDevice::LoadFile(const std::string& name, const std::filesystem::path& file) {
  ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
  if (!chunk) {
    clips_.erase(name);
    return Mix_GetError();
  }
  // Replacing the whole entry also drops pitched copies made from the old samples.
  clips_[name] = Clip{std::move(chunk), {}};
  return {};
}

Mix_Chunk* MixerAudioDevice::ChunkFor(Clip& clip, float pitch) {
  // A pitch of 1.004 rounds to 100 and plays the original; 1.5 becomes key 150.
  int key = static_cast<int>(std::lround(pitch * 100.f));
  if (key == 100) return clip.chunk.get();
  auto [it, fresh] = clip.pitched.try_emplace(key);
  Pitched& pitched = it->second;
  if (fresh) {
    // Linear interpolation: cheap, and the clips are short effects.
    const size_t width = static_cast<size_t>(outputChannels_);
    const size_t frames = clip.chunk->alen / (sizeof(int16_t) * width);
    std::vector<int16_t> source(frames * width);
    std::memcpy(source.data(), clip.chunk->abuf, source.size() * sizeof(int16_t));
    const double step = key / 100.0;
    // At pitch 1.5, 100 frames give 99 / 1.5 + 1 = 67, and the last one reads position 99, still
    // inside the source.
    const size_t outFrames = frames < 2 ? frames : static_cast<size_t>((frames - 1) / step) + 1;
    pitched.samples.resize(outFrames * width);
    for (size_t f = 0; f < outFrames; ++f) {
      double at = f * step;
      size_t i = static_cast<size_t>(at);
      // The last source frame has no right neighbour, so it blends with itself.
      size_t j = std::min(i + 1, frames - 1);
      double t = at - static_cast<double>(i);
      for (size_t c = 0; c < width; ++c) {
        double v = source[i * width + c] * (1.0 - t) + source[j * width + c] * t;
        pitched.samples[f * width + c] = static_cast<int16_t>(std::lround(v));
      }
    }
    // The chunk borrows this buffer, so the samples must not be resized from here on.
    pitched.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                          static_cast<Uint32>(pitched.samples.size() * 2)));
  }
  return pitched.chunk.get();
}

void MixerAudioDevice::StartChannel(int channel, const std::string& clip, float volume, float pitch,
                                    bool loop) {
  Mix_Chunk* chunk = ChunkFor(clips_.at(clip), pitch);
  if (!chunk) return;
  // Set before playing, so the sound does not begin at the channel's previous level; 0.5 gives 64
  // of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::StopChannel(int channel) { Mix_HaltChannel(channel); }
void MixerAudioDevice::PauseChannel(int channel) { Mix_Pause(channel); }
void MixerAudioDevice::ResumeChannel(int channel) { Mix_Resume(channel); }

void MixerAudioDevice::SetChannelVolume(int channel, float volume) {
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Mix_Playing also counts a paused channel, as the base class requires.
bool MixerAudioDevice::ChannelSounding(int channel) const { return Mix_Playing(channel) != 0; }

void MixerAudioDevice::SetOutputMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace nf
