/*
 * Turns short specs into finished waves by two routes: summed sine partials, or seeded noise run
 * through a filter. Both routes share one envelope and one exponential sweep, evaluated from the
 * time of each sample, so a spec alone determines the result. Arpeggios are built by rendering the
 * tone route repeatedly and mixing the results at growing offsets.
 */
#include "tools/synth/Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Clips.h"
#include "tools/synth/Noise.h"

namespace nf::synth {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Multiplies three independent factors, so release may overlap attack or decay. A stage of zero
// length contributes 1.
double Envelope(double t, double total, double attack, double decay, double release) {
  double a = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  double d = decay > 0.0 && t > attack ? std::exp(-(t - attack) / decay) : 1.0;
  double r = release > 0.0 ? std::clamp((total - t) / release, 0.0, 1.0) : 1.0;
  return a * d * r;
}

// Moves by equal ratios in equal times: 400 to 100 Hz is at 200 halfway. After `over` the end
// value holds.
double Sweep(double from, double to, double t, double over) {
  if (to <= 0.0 || over <= 0.0) return from;
  return from * std::pow(to / from, std::min(t / over, 1.0));
}
}  // namespace

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Wave Tone(const ToneSpec& params) {
  Wave out(params.seconds);
  const double dt = 1.0 / kSampleRate;
  const double glide = params.glide > 0.0 ? params.glide : params.seconds;
  for (const Partial& p : params.partials) {
    double phase = 0.0;
    for (size_t i = 0; i < out.Size(); ++i) {
      double t = static_cast<double>(i) * dt;
      double f = Sweep(params.freq, params.freqEnd, t, glide) * p.ratio;
      if (params.vibratoHz > 0.0) {
        f *= std::pow(2.0, params.vibratoCents / 1200.0 * std::sin(kTwoPi * params.vibratoHz * t));
      }
      // Summing phase keeps the sine continuous while f changes. It advances before the skip
      // below, so a partial that drops back into range resumes in step.
      phase += kTwoPi * f * dt;
      if (f > kSampleRate * 0.45) continue;  // above what the file can hold
      // Larger scales die sooner: decay 0.9 with scale 1.8 gives 0.5 s. Zero stays zero, meaning
      // sustained.
      double decay = params.decay / p.decayScale;
      out[i] +=
          static_cast<float>(p.gain * std::sin(phase) *
                             Envelope(t, params.seconds, params.attack, decay, params.release));
    }
  }
  return out;
}

Wave FilteredNoise(const NoiseSpec& params) {
  Wave out(params.seconds);
  Noise noise(params.seed);
  Biquad filter;
  const double dt = 1.0 / kSampleRate;
  for (size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) * dt;
    // Coefficients follow the sweep in steps of 16 samples; i = 0 qualifies, so the filter is set
    // before its first use.
    if (i % 16 == 0)
      filter.Set(params.filter, Sweep(params.freq, params.freqEnd, t, params.seconds), params.q);
    float x = noise.Sample();
    if (params.crackle > 0.0) {
      // Sparse impulses over a quieter bed: a click roughly every few hundred samples.
      float impulse = noise.Unit() < 0.004 ? noise.Sample() * 8.f : 0.f;
      x = static_cast<float>(x * (1.0 - params.crackle) + impulse * params.crackle);
    }
    out[i] = static_cast<float>(filter.Process(x) * Envelope(t, params.seconds, params.attack,
                                                             params.decay, params.release));
  }
  return out;
}

// `voice` is a private copy in which just freq changes, so a nonzero freqEnd is a shared target
// for every note. Mix grows the result as needed; no frequencies give an empty wave.
Wave Arpeggio(const std::vector<double>& freqs, double step, ToneSpec voice) {
  Wave out;
  for (size_t i = 0; i < freqs.size(); ++i) {
    voice.freq = freqs[i];
    out.Mix(Tone(voice), static_cast<double>(i) * step);
  }
  return out;
}

std::vector<Partial> BellPartials() {
  return {{1.0, 1.0, 1.0}, {2.76, 0.5, 1.8}, {5.40, 0.3, 2.6}, {8.93, 0.15, 3.5}};
}

std::vector<Partial> SquarePartials() {
  return {{1.0, 1.0}, {3.0, 0.33}, {5.0, 0.2}, {7.0, 0.14}, {9.0, 0.11}};
}

std::vector<Partial> SoftPartials() { return {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}}; }

}  // namespace nf::synth
