/*
 * Keeps one channel's settings and hands them to the shared device, which is looked up anew on
 * each call, so a device installed later is used from then on.
 */
#include "game/presentation/AudioSource.h"

#include "game/presentation/SoundDevice.h"

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  nf::AudioDevice& device = SoundDevice::Get();
  // An idle channel has no sound to change; the stored volume goes out with the next Play().
  if (device.State(channel_) != nf::AudioDevice::ChannelState::Idle) {
    device.SetVolume(channel_, volume);
  }
}

void AudioSource::Play() {
  SoundDevice::Get().PlayOn(channel_, clip_,
                            {.volume = volume_, .pitch = pitch_, .loop = loop_, .position = {}});
}

void AudioSource::Stop() { SoundDevice::Get().Stop(channel_); }
void AudioSource::Pause() { SoundDevice::Get().Pause(channel_); }
void AudioSource::UnPause() { SoundDevice::Get().Resume(channel_); }
bool AudioSource::isPlaying() const { return SoundDevice::Get().IsPlaying(channel_); }
std::string_view AudioSource::playingClip() const { return SoundDevice::Get().ClipOf(channel_); }
