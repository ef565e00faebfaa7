#pragma once
// The speaker: SDL_mixer, 16-bit output. A pitched sound plays a resampled copy of its clip,
// made on first use and kept per clip and pitch (to the nearest 1/100), so the mixer thread
// never resamples and repeated pitches cost nothing.
//
// SDL_mixer's channels are process-wide, so only one device can be open at a time.
#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace nf {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the default sound device; empty, with the reason in `error`, when there is none.
  static std::unique_ptr<MixerAudioDevice> Open(std::filesystem::path root, int channels,
                                                std::string& error);
  ~MixerAudioDevice() override;

  std::string_view Backend() const override { return "SDL_mixer"; }

 protected:
  std::string LoadFile(const std::string& name, const std::filesystem::path& file) override;
  void StartChannel(int channel, const std::string& clip, float volume, float pitch,
                    bool loop) override;
  void StopChannel(int channel) override;
  void PauseChannel(int channel) override;
  void ResumeChannel(int channel) override;
  void SetChannelVolume(int channel, float volume) override;
  bool ChannelSounding(int channel) const override;
  void SetOutputMuted(bool muted) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Pitched {
    std::vector<int16_t> samples;  // the chunk points into these
    ChunkPtr chunk;
  };
  struct Clip {
    ChunkPtr chunk;
    std::map<int, Pitched> pitched;  // by pitch in hundredths
  };

  MixerAudioDevice(std::filesystem::path root, int channels, int outputChannels);
  Mix_Chunk* ChunkFor(Clip& clip, float pitch);

  int outputChannels_;
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace nf
