/*
 * Holds the sample buffer operations that take a sound from mixing to disk. Times in seconds
 * become sample indices through one conversion, shared by mixing, edge ramps and the loudness
 * window. Levelling measures the finished mix, so anything mixed in afterwards is not covered by
 * its limits. Writing clamps and quantises without changing the buffer.
 */
#include "tools/synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "tools/synth/Clips.h"

namespace nf::synth {
namespace {
// Emits the lowest byte first whatever the host's byte order, as WAV requires: 36 in four bytes is
// 24 00 00 00 in hex.
void PutLe(std::ofstream& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

Wave::Wave(double seconds) : samples_(ToSamples(seconds), 0.f) {}

size_t Wave::ToSamples(double seconds) {
  // Negative times clamp to 0 first, since a negative count would turn huge as size_t.
  return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

void Wave::Mix(const Wave& other, double atSeconds, float gain) {
  size_t at = ToSamples(atSeconds);
  if (at + other.Size() > Size()) samples_.resize(at + other.Size(), 0.f);
  for (size_t i = 0; i < other.Size(); ++i) samples_[at + i] += other[i] * gain;
}

void Wave::MixWrapped(const Wave& other, double atSeconds, float gain) {
  // An empty wave has no loop length, and the modulo below would divide by zero.
  if (samples_.empty()) return;
  size_t at = ToSamples(atSeconds);
  // With 10 samples, 5 added at 8 land on 8, 9, 0, 1 and 2.
  for (size_t i = 0; i < other.Size(); ++i) samples_[(at + i) % Size()] += other[i] * gain;
}

void Wave::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

float Wave::Peak() const {
  float peak = 0.f;
  for (float s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

float Wave::LoudestRms() const {
  const size_t window = ToSamples(0.05);
  double loudest = 0.0;
  // Windows overlap by half, so a burst split by one boundary is still caught by the next window.
  for (size_t start = 0; start < Size(); start += window / 2) {
    size_t end = std::min(Size(), start + window);
    double sum = 0.0;
    for (size_t i = start; i < end; ++i) sum += double{samples_[i]} * samples_[i];
    // Dividing by the full window even for a cut-off one makes very short sounds count as quieter.
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  return static_cast<float>(std::sqrt(loudest));
}

void Wave::Saturate(double drive) {
  float peak = Peak();
  if (peak <= 0.f) return;
  // Dividing by tanh(drive) puts the loudest sample at full scale, whatever the level was before.
  for (float& s : samples_) s = static_cast<float>(std::tanh(drive * s / peak) / std::tanh(drive));
}

void Wave::Level(double peakDb, double rmsDb) {
  float peak = Peak();
  float rms = LoudestRms();
  if (peak <= 0.f) return;
  double gain = std::pow(10.0, peakDb / 20.0) / peak;
  // The smaller gain wins, so both limits hold. Peak 0.5 at -6 dB allows about 1.0, but RMS 0.25
  // at -18 dB allows about 0.5, which is used.
  gain = std::min(gain, std::pow(10.0, rmsDb / 20.0) / rms);
  Scale(static_cast<float>(gain));
}

void Wave::SoftenEdges(double inSeconds, double outSeconds) {
  size_t in = std::min(Size(), ToSamples(inSeconds));
  size_t out = std::min(Size(), ToSamples(outSeconds));
  for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples_[Size() - 1 - i] *= static_cast<float>(i) / out;
}

std::string Wave::Write(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!out) return "cannot create " + file.string();
  const uint32_t dataBytes = static_cast<uint32_t>(Size() * 2);
  out.write("RIFF", 4);
  // 36 counts the header bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data
  // chunk's header.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);  // fmt chunk size
  PutLe(out, 1, 2);   // PCM
  PutLe(out, 1, 2);   // mono
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                // block size
  PutLe(out, 16, 2);               // bits per sample
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (float s : samples_) {
    // Clamping first keeps overshoots from wrapping round in 16 bits; full scale maps to ±32767.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    PutLe(out, static_cast<uint16_t>(v), 2);
  }
  return out ? std::string{} : "cannot write " + file.string();
}

}  // namespace nf::synth
