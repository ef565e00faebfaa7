#pragma once
// A mono sound being built: float samples at kSampleRate, mixed together, then levelled and
// written as 16-bit PCM WAV.
#include <filesystem>
#include <string>
#include <vector>

namespace nf::synth {

class Wave {
 public:
  explicit Wave(double seconds = 0.0);

  size_t Size() const { return samples_.size(); }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  static size_t ToSamples(double seconds);

  // Adds `other` starting at `atSeconds`, growing this wave when it runs past the end.
  void Mix(const Wave& other, double atSeconds, float gain = 1.f);
  // Adds `other` with its tail wrapped to the start, so a loop of this length stays seamless.
  void MixWrapped(const Wave& other, double atSeconds, float gain = 1.f);
  void Scale(float gain);
  float Peak() const;
  // The loudest 50 ms of the sound, as RMS; what the ear compares between effects.
  float LoudestRms() const;
  // Rounds off the loudest crackles (tanh), so a spiky noise can be made as loud as a tone
  // without its peaks running past the limit.
  void Saturate(double drive);
  // Scales to `peakDb` dBFS, or lower when that would make the loudest 50 ms exceed `rmsDb`.
  void Level(double peakDb, double rmsDb);
  // Short linear ramps at both ends, so no clip starts or stops with a click.
  void SoftenEdges(double inSeconds = 0.002, double outSeconds = 0.01);

  // Returns an error text, empty on success.
  std::string Write(const std::filesystem::path& file) const;

 private:
  std::vector<float> samples_;
};

}  // namespace nf::synth
