#pragma once
// Sound output: clips loaded by name from folders under a resource root, played on a fixed pool
// of channels. The backend (SDL_mixer or the recording null device) only moves samples; which
// channel is free, volumes, the distance fade, mute and missing-clip reporting live here so both
// backends behave the same.
//
// A channel is Idle (free), Playing, or Paused (keeps its channel until resumed or stopped).
// Play() on a range takes the first Idle channel in it; when all are busy the request is dropped
// and nothing already sounding is cut off.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioListener.h"

namespace nf {

class AudioDevice {
 public:
  static constexpr int kDefaultChannels = 32;
  // Resampling outside this range sounds broken rather than higher or lower.
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.f;

  struct PlayParams {
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback rate, fixed for the life of the sound
    bool loop = false;
    std::optional<Vec3> position{};  // none: heard at full volume wherever the listener is
  };
  // A slice of the pool, so several players can share one device; count < 0 means to the end.
  struct ChannelRange {
    int first = 0;
    int count = -1;
  };
  enum class ChannelState { Idle, Playing, Paused };

  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  virtual std::string_view Backend() const = 0;
  int ChannelCount() const { return static_cast<int>(channels_.size()); }

  // Loads every .wav and .ogg file of <root>/<folder> under its file name without extension, in
  // name order (a later file of the same name replaces an earlier one). Returns the names loaded.
  std::vector<std::string> LoadFolder(std::string_view folder);
  // Loads <root>/<folder>/<name>.wav, else .ogg. A missing or unreadable clip is logged once.
  bool LoadClip(std::string_view folder, std::string_view name);
  bool HasClip(std::string_view name) const;

  // Plays on the first idle channel of `range` (or of the whole pool); the channel, or none when
  // the clip is not loaded (logged once per name) or no channel is free.
  std::optional<int> Play(std::string_view clip, const PlayParams& params, ChannelRange range);
  std::optional<int> Play(std::string_view clip, const PlayParams& params) {
    return Play(clip, params, ChannelRange{});
  }
  // Plays on `channel`, replacing whatever it held.
  bool PlayOn(int channel, std::string_view clip, const PlayParams& params);
  void Stop(int channel);
  void Pause(int channel);
  void Resume(int channel);
  void SetVolume(int channel, float volume);

  ChannelState State(int channel) const;
  bool IsPlaying(int channel) const { return State(channel) == ChannelState::Playing; }
  // The clip of a playing or paused channel; empty when idle.
  std::string_view ClipOf(int channel) const;
  // The volume last given to the channel, before the distance fade.
  float VolumeOf(int channel) const;

  void SetListener(const AudioListener& listener);
  // Silences the output; sounds go on (and end) unheard.
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }

 protected:
  AudioDevice(std::filesystem::path root, int channels);

  // Backend hooks; channels are in range and volumes already include the distance fade.
  // LoadFile returns an error text, empty on success.
  virtual std::string LoadFile(const std::string& name, const std::filesystem::path& file) = 0;
  virtual void StartChannel(int channel, const std::string& clip, float volume, float pitch,
                            bool loop) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual void PauseChannel(int channel) = 0;
  virtual void ResumeChannel(int channel) = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;
  // Whether the sound last started on the channel has not yet ended (paused counts as not ended).
  virtual bool ChannelSounding(int channel) const = 0;
  virtual void SetOutputMuted(bool muted) = 0;

 private:
  struct Channel {
    std::string clip;  // empty: nothing was started since the last stop
    float volume = 1.f;
    bool paused = false;
    std::optional<Vec3> position;
  };

  bool Valid(int channel) const { return channel >= 0 && channel < ChannelCount(); }
  bool LoadPath(const std::string& name, const std::filesystem::path& file);
  bool Loaded(std::string_view clip);  // logs a missing clip once
  void ReportMissing(const std::string& name, std::string_view why);

  std::filesystem::path root_;
  std::vector<Channel> channels_;
  std::set<std::string, std::less<>> clips_;
  std::set<std::string, std::less<>> reported_;
  AudioListener listener_;
  bool muted_ = false;
};

}  // namespace nf
