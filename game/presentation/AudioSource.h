#pragma once
// One channel of a player's pool on the shared sound device. The device fixes pitch and loop
// when a sound starts, so changing them affects the next Play(); volume changes are heard at once.
#include <string>
#include <string_view>

class AudioSource {
 public:
  explicit AudioSource(int channel) : channel_(channel) {}

  int channel() const { return channel_; }
  const std::string& clip() const { return clip_; }
  void SetClip(std::string_view clip) { clip_ = clip; }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Starts the clip from its beginning, replacing whatever the channel held.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Sounding now; a paused channel is not playing.
  bool isPlaying() const;
  // The clip of the sound playing or paused on the channel; empty when it is idle.
  std::string_view playingClip() const;

 private:
  int channel_;
  std::string clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
};
