#pragma once
// The building blocks every clip is made of: enveloped tones (sine partials, so nothing aliases)
// and filtered noise.
#include <cstdint>
#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/Wave.h"

namespace nf::synth {

struct Partial {
  double ratio;
  double gain;
  double decayScale = 1.0;  // higher partials of struck metal die faster
};

struct ToneSpec {
  double seconds = 0.2;
  double freq = 440.0;
  double freqEnd = 0.0;  // 0: no glide
  double glide = 0.0;    // seconds the glide takes; 0: the whole tone
  std::vector<Partial> partials{{1.0, 1.0}};
  double attack = 0.003;
  double decay = 0.0;  // exponential time constant in seconds; 0: sustained
  double release = 0.01;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
};

struct NoiseSpec {
  double seconds = 0.1;
  uint64_t seed = 1;
  Biquad::Kind filter = Biquad::Kind::BandPass;
  double freq = 1000.0;
  double freqEnd = 0.0;  // 0: fixed; else swept exponentially over the sound
  double q = 1.0;
  double attack = 0.002;
  double decay = 0.0;
  double release = 0.01;
  double crackle = 0.0;  // 0..1: how much of the sound is sparse impulses (gravel, sizzle)
};

double Midi(double note);
Wave Tone(const ToneSpec& params);
Wave FilteredNoise(const NoiseSpec& params);
// One voice per frequency, each `step` seconds after the last.
Wave Arpeggio(const std::vector<double>& freqs, double step, ToneSpec voice);

// Timbres used by several clips.
std::vector<Partial> BellPartials();
std::vector<Partial> SquarePartials();
std::vector<Partial> SoftPartials();

}  // namespace nf::synth
