#pragma once
// The device of tests and headless runs: plays nothing, records every request, and times each
// sound from its clip's length on the clock it is given, so a non-looping sound ends when it
// would have ended on a speaker.
#include <deque>
#include <functional>
#include <map>

#include "engine/audio/AudioDevice.h"

namespace nf {

class NullAudioDevice final : public AudioDevice {
 public:
  // Seconds; only differences matter.
  using Clock = std::function<double()>;
  // The record keeps the latest requests only, so a long simulation does not grow it forever.
  static constexpr size_t kMaxRecorded = 4096;

  struct Request {
    enum class Kind { Play, Stop, Pause, Resume, Volume, Mute };
    Kind kind = Kind::Play;
    int channel = -1;    // -1 for Mute
    std::string clip{};  // Play only
    float volume = 0.f;  // Play and Volume; includes the distance fade
    float pitch = 1.f;
    bool loop = false;
    bool muted = false;  // Mute only
    double time = 0.0;
  };

  // Without a clock the steady wall clock is used.
  NullAudioDevice(std::filesystem::path root, int channels = kDefaultChannels, Clock clock = {});

  std::string_view Backend() const override { return "null"; }
  const std::deque<Request>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  // Seconds of the loaded clip at pitch 1.
  std::optional<double> ClipLength(std::string_view clip) const;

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
  struct Voice {
    bool active = false;
    bool loop = false;
    double length = 0.0;   // seconds at the played pitch
    double started = 0.0;  // clock time the sound would have begun had it never paused
    std::optional<double> pausedAt;
  };

  void Record(Request request);

  Clock clock_;
  std::map<std::string, double, std::less<>> lengths_;
  std::vector<Voice> voices_;
  std::deque<Request> requests_;
};

}  // namespace nf
