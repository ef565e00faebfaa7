/*
 * Keeps the books of a sound mixer on top of backend calls such as LoadFile and StartChannel. A
 * clip has to be loaded before it plays; Play then looks for an idle channel and hands it to
 * PlayOn. Each channel keeps its own volume apart from the listener's gain, so SetVolume and
 * SetListener can work out the product afresh. State asks the backend whether a channel still
 * sounds, so a clip that ran out frees its channel without a call to Stop.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace nf {
namespace {
constexpr const char* kExtensions[] = {".wav", ".ogg"};

bool IsClipFile(const std::filesystem::path& file) {
  auto ext = file.extension();
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](const char* e) { return ext == e; });
}
}  // namespace

// A negative channel count becomes zero, and then Play finds no channel.
AudioDevice::AudioDevice(std::filesystem::path root, int channels)
    : root_(std::move(root)), channels_(static_cast<size_t>(std::max(channels, 0))) {}

std::vector<std::string> AudioDevice::LoadFolder(std::string_view folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, ec)) {
    if (entry.is_regular_file(ec) && IsClipFile(entry.path())) files.push_back(entry.path());
  }
  if (ec) Log::Write("audio: cannot read the folder " + (root_ / folder).string());
  // A directory lists its files in no fixed order; sorting makes the load order and the returned
  // names repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> names;
  for (const auto& file : files) {
    auto name = file.stem().string();
    if (LoadPath(name, file) && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
  }
  return names;
}

bool AudioDevice::LoadClip(std::string_view folder, std::string_view name) {
  std::string key(name);
  // The first extension that exists decides: with both files present the .wav is loaded, and the
  // .ogg is not tried even if that fails.
  for (const char* ext : kExtensions) {
    auto file = root_ / folder / (key + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return LoadPath(key, file);
  }
  ReportMissing(key, "no file in " + (root_ / folder).string());
  return false;
}

bool AudioDevice::HasClip(std::string_view name) const { return clips_.contains(name); }

bool AudioDevice::LoadPath(const std::string& name, const std::filesystem::path& file) {
  // The backend frees the old samples on reload, so nothing may still be reading them.
  if (clips_.contains(name)) {
    for (int c = 0; c < ChannelCount(); ++c) {
      if (channels_[c].clip == name) Stop(c);
    }
  }
  auto error = LoadFile(name, file);
  if (!error.empty()) {
    // A failed reload also forgets the earlier clip, as its samples may be gone already.
    clips_.erase(name);
    ReportMissing(name, "cannot load " + file.string() + ": " + error);
    return false;
  }
  clips_.insert(name);
  return true;
}

bool AudioDevice::Loaded(std::string_view clip) {
  if (clips_.contains(clip)) return true;
  ReportMissing(std::string(clip), "not loaded");
  return false;
}

void AudioDevice::ReportMissing(const std::string& name, std::string_view why) {
  // Logs once per name, whatever the reason, so a missing clip played every frame does not flood
  // the log.
  if (reported_.insert(name).second) {
    Log::Write("audio: no clip \"" + name + "\" (" + std::string(why) + ")");
  }
}

std::optional<int> AudioDevice::Play(std::string_view clip, const PlayParams& params,
                                     ChannelRange range) {
  if (!Loaded(clip)) return std::nullopt;
  int first = std::max(range.first, 0);
  // A negative count means all channels from first on. With 16 channels, first 4 and count 3
  // search 4, 5 and 6.
  int end = range.count < 0 ? ChannelCount() : std::min(ChannelCount(), first + range.count);
  for (int c = first; c < end; ++c) {
    if (State(c) == ChannelState::Idle) {
      if (!PlayOn(c, clip, params)) return std::nullopt;
      return c;
    }
  }
  // With every channel in the range busy the sound is dropped; none is cut off to make room.
  return std::nullopt;
}

bool AudioDevice::PlayOn(int channel, std::string_view clip, const PlayParams& params) {
  if (!Loaded(clip) || !Valid(channel)) return false;
  auto& ch = channels_[channel];
  ch.clip = clip;
  // Stored without the listener's gain: volume 0.8 at gain 0.5 sends 0.4, while VolumeOf still
  // returns 0.8.
  ch.volume = std::clamp(params.volume, 0.f, 1.f);
  ch.paused = false;
  ch.position = params.position;
  StartChannel(channel, ch.clip, ch.volume * listener_.Gain(ch.position),
               std::clamp(params.pitch, kMinPitch, kMaxPitch), params.loop);
  return true;
}

void AudioDevice::Stop(int channel) {
  if (!Valid(channel)) return;
  // With the name cleared, State reports Idle whatever the backend says.
  channels_[channel].clip.clear();
  channels_[channel].paused = false;
  StopChannel(channel);
}

void AudioDevice::Pause(int channel) {
  if (State(channel) != ChannelState::Playing) return;
  channels_[channel].paused = true;
  PauseChannel(channel);
}

void AudioDevice::Resume(int channel) {
  if (State(channel) != ChannelState::Paused) return;
  channels_[channel].paused = false;
  ResumeChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  auto& ch = channels_[channel];
  ch.volume = std::clamp(volume, 0.f, 1.f);
  SetChannelVolume(channel, ch.volume * listener_.Gain(ch.position));
}

AudioDevice::ChannelState AudioDevice::State(int channel) const {
  // A backend must count a paused channel as sounding; otherwise it would be Idle here, Resume
  // would ignore it and Play could take it.
  if (!Valid(channel) || channels_[channel].clip.empty() || !ChannelSounding(channel)) {
    return ChannelState::Idle;
  }
  return channels_[channel].paused ? ChannelState::Paused : ChannelState::Playing;
}

std::string_view AudioDevice::ClipOf(int channel) const {
  if (State(channel) == ChannelState::Idle) return {};
  // The view points into the channel's own string, so it holds only until that channel plays
  // another clip or stops.
  return channels_[channel].clip;
}

float AudioDevice::VolumeOf(int channel) const {
  return Valid(channel) ? channels_[channel].volume : 0.f;
}

void AudioDevice::SetListener(const AudioListener& listener) {
  listener_ = listener;
  for (int c = 0; c < ChannelCount(); ++c) {
    const auto& ch = channels_[c];
    // Idle channels are skipped, as PlayOn applies the current listener when they start.
    if (ch.position && State(c) != ChannelState::Idle) {
      SetChannelVolume(c, ch.volume * listener_.Gain(ch.position));
    }
  }
}

void AudioDevice::SetMuted(bool muted) {
  muted_ = muted;
  SetOutputMuted(muted);
}

}  // namespace nf
