/*
 * Simulates playback with arithmetic on clock times; nothing runs in the background. LoadFile
 * stores the clip lengths that StartChannel looks up, so a clip must load before it can start.
 * ChannelSounding works out on demand whether a voice has run its length, while the hooks that
 * change a channel or the mute also go through Record.
 */
#include "engine/audio/NullAudioDevice.h"

#include <chrono>

#include "engine/audio/ClipDuration.h"

namespace nf {
namespace {
NullAudioDevice::Clock SteadyClock() {
  return [] {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  };
}
}  // namespace

// The base class is built first, so ChannelCount() is already valid when voices_ is sized from it.
NullAudioDevice::NullAudioDevice(std::filesystem::path root, int channels, Clock clock)
    : AudioDevice(std::move(root), channels),
      clock_(clock ? std::move(clock) : SteadyClock()),
      voices_(static_cast<size_t>(ChannelCount())) {}

std::optional<double> NullAudioDevice::ClipLength(std::string_view clip) const {
  auto it = lengths_.find(clip);
  if (it == lengths_.end()) return std::nullopt;
  return it->second;
}

std::string NullAudioDevice::LoadFile(const std::string& name, const std::filesystem::path& file) {
  auto duration = ClipDuration(file);
  if (auto* error = std::get_if<std::string>(&duration)) return *error;
  lengths_[name] = std::get<double>(duration);
  return {};
}

void NullAudioDevice::StartChannel(int channel, const std::string& clip, float volume, float pitch,
                                   bool loop) {
  // A 3 second clip at pitch 1.5 lasts 2 seconds. The empty last field clears a pause left by the
  // previous sound.
  voices_[channel] = {true, loop, lengths_.at(clip) / pitch, clock_(), std::nullopt};
  Record({.kind = Request::Kind::Play,
          .channel = channel,
          .clip = clip,
          .volume = volume,
          .pitch = pitch,
          .loop = loop});
}

void NullAudioDevice::StopChannel(int channel) {
  voices_[channel].active = false;
  Record({.kind = Request::Kind::Stop, .channel = channel});
}

void NullAudioDevice::PauseChannel(int channel) {
  voices_[channel].pausedAt = clock_();
  Record({.kind = Request::Kind::Pause, .channel = channel});
}

void NullAudioDevice::ResumeChannel(int channel) {
  auto& voice = voices_[channel];
  // Moves the start forward by the time spent paused: started at 10, paused at 12 and resumed at
  // 17 gives 15, so 2 seconds count as played.
  if (voice.pausedAt) voice.started += clock_() - *voice.pausedAt;
  voice.pausedAt.reset();
  Record({.kind = Request::Kind::Resume, .channel = channel});
}

void NullAudioDevice::SetChannelVolume(int channel, float volume) {
  Record({.kind = Request::Kind::Volume, .channel = channel, .volume = volume});
}

bool NullAudioDevice::ChannelSounding(int channel) const {
  const auto& voice = voices_[channel];
  if (!voice.active) return false;
  // Tested before the elapsed time, which keeps growing during a pause or a loop.
  if (voice.loop || voice.pausedAt) return true;
  return clock_() - voice.started < voice.length;
}

void NullAudioDevice::SetOutputMuted(bool muted) {
  Record({.kind = Request::Kind::Mute, .muted = muted});
}

void NullAudioDevice::Record(Request request) {
  request.time = clock_();
  requests_.push_back(std::move(request));
  // Drops the oldest request once the limit is passed.
  if (requests_.size() > kMaxRecorded) requests_.pop_front();
}

}  // namespace nf
