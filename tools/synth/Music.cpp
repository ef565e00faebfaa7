#include "tools/synth/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/Clips.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Voices.h"

namespace nf::synth {
namespace {
constexpr double kBar = 4 * kMusicBeat;
constexpr double kEighth = kMusicBeat / 2;
constexpr int kBars = kMusicBeats / 4;

// C major pentatonic, C5 to E6: every note sits well over every chord below.
constexpr std::array<double, 8> kScale = {72, 74, 76, 79, 81, 84, 86, 88};

struct Chord {
  double root;                     // bass note
  std::array<double, 3> pad;       // held voicing
  std::array<int, 2> melodyTones;  // scale indices that are chord tones
};
// I - vi - IV - V, four times over.
constexpr std::array<Chord, 4> kChords = {{
    {36, {60, 64, 67}, {0, 2}},  // C
    {33, {57, 60, 64}, {4, 0}},  // Am
    {29, {57, 60, 65}, {4, 5}},  // F
    {31, {59, 62, 67}, {3, 1}},  // G
}};

// Rhythms of a two-bar phrase, in eighths.
constexpr std::array<std::array<int, 6>, 4> kRhythms = {{
    {2, 2, 4, 2, 2, 4},
    {3, 1, 2, 2, 4, 4},
    {2, 2, 2, 2, 4, 4},
    {4, 2, 2, 3, 1, 4},
}};

struct Note {
  double at;
  double pitch;
  double seconds;
  float gain;
};

std::vector<Note> Phrase(Noise& rng, int rhythm, int firstBar, int& degree, bool resolve) {
  std::vector<Note> notes;
  int eighth = 0;
  const auto& lengths = kRhythms[static_cast<size_t>(rhythm)];
  for (size_t i = 0; i < lengths.size(); ++i) {
    int bar = firstBar + eighth / 8;
    const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
    static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2};
    degree = std::clamp(degree + kSteps[rng.Next() % 7], 0, static_cast<int>(kScale.size()) - 1);
    if (eighth % 8 == 0) degree = chord.melodyTones[rng.Next() % 2];  // land on the harmony
    bool last = i + 1 == lengths.size();
    if (last && resolve) degree = 0;
    bool rest = !last && eighth % 8 != 0 && rng.Unit() < 0.15;
    if (!rest) {
      notes.push_back({(eighth / 8) * kBar + (eighth % 8) * kEighth,
                       kScale[static_cast<size_t>(degree)], lengths[i] * kEighth,
                       static_cast<float>(rng.Range(0.55, 0.8))});
    }
    eighth += lengths[i];
  }
  return notes;
}

// Soft mallet: the fundamental with a quickly dying overtone, like a kalimba.
Wave Mallet(const Note& note) {
  return Tone({.seconds = note.seconds + 1.2,
               .freq = Midi(note.pitch),
               .partials = {{1.0, 1.0}, {3.0, 0.12, 4.0}, {6.1, 0.04, 8.0}},
               .attack = 0.006,
               .decay = 0.55,
               .release = 0.4});
}

Wave Pad(double pitch, double cents) {
  return Tone({.seconds = kBar + 1.6,
               .freq = Midi(pitch) * std::pow(2.0, cents / 1200.0),
               .partials = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.05}},
               .attack = 1.2,
               .release = 1.8,
               .vibratoHz = 0.3,
               .vibratoCents = 3});
}

// Wind: band-passed noise, its colour and strength breathing in cycles that divide the loop.
// The extra second rendered past the end is cross-faded over the start, so the join is seamless.
Wave Wind(size_t length) {
  const size_t fade = Wave::ToSamples(2.0);
  std::vector<float> raw(length + fade);
  Noise rng(2024);
  Biquad filter;
  const double twoPi = 2.0 * std::numbers::pi;
  for (size_t i = 0; i < raw.size(); ++i) {
    double phase = static_cast<double>(i % length) / static_cast<double>(length);
    double swell = 0.5 + 0.3 * std::sin(twoPi * 3 * phase) + 0.2 * std::sin(twoPi * 7 * phase);
    if (i % 16 == 0) filter.Set(Biquad::Kind::BandPass, 450 + 350 * swell, 0.6);
    raw[i] = filter.Process(rng.Sample()) * static_cast<float>(swell);
  }
  Wave out(static_cast<double>(length) / kSampleRate);
  for (size_t i = 0; i < length; ++i) out[i] = raw[i];
  for (size_t i = 0; i < fade; ++i) {
    // Equal power: the two noises are unrelated.
    double t = static_cast<double>(i) / fade;
    out[i] = static_cast<float>(raw[i] * std::sin(t * std::numbers::pi / 2) +
                                raw[length + i] * std::cos(t * std::numbers::pi / 2));
  }
  return out;
}

// Circular echoes, so even the echo of the last note comes round to the start.
Wave Echo(const Wave& dry, double delay, float feedback, int taps) {
  Wave out = dry;
  float gain = 1.f;
  for (int k = 1; k <= taps; ++k) {
    gain *= feedback;
    out.MixWrapped(dry, delay * k, gain);
  }
  return out;
}

}  // namespace

Wave RenderMusic() {
  Wave mix(kMusicSeconds);
  Noise rng(7);

  Wave pads(kMusicSeconds);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[static_cast<size_t>(bar % 4)];
    for (double pitch : chord.pad) {
      pads.MixWrapped(Pad(pitch, -4), bar * kBar - 0.4, 0.12f);
      pads.MixWrapped(Pad(pitch, 4), bar * kBar - 0.4, 0.12f);
    }
    ToneSpec bass{.seconds = 2 * kMusicBeat + 0.5,
                  .freq = Midi(chord.root),
                  .partials = {{1.0, 1.0}, {2.0, 0.3}},
                  .attack = 0.05,
                  .decay = 1.2,
                  .release = 0.4};
    pads.MixWrapped(Tone(bass), bar * kBar, 0.3f);
    pads.MixWrapped(Tone(bass), bar * kBar + 2 * kMusicBeat, 0.2f);
  }
  mix.MixWrapped(pads, 0.0);

  // Phrases A B A C A B A D: familiar, with the last one coming home to C.
  constexpr int kForm[] = {0, 1, 0, 2, 0, 1, 0, 3};
  std::array<std::vector<Note>, 4> phrases;
  Wave melody(kMusicSeconds);
  for (int p = 0; p < 8; ++p) {
    int kind = kForm[p];
    if (phrases[static_cast<size_t>(kind)].empty()) {
      int degree = 2;
      phrases[static_cast<size_t>(kind)] = Phrase(rng, kind, 2 * p, degree, kind == 3);
    }
    for (const Note& n : phrases[static_cast<size_t>(kind)]) {
      melody.MixWrapped(Mallet(n), p * 2 * kBar + n.at, n.gain * 0.35f);
    }
  }
  mix.MixWrapped(Echo(melody, 3 * kEighth, 0.35f, 3), 0.0);

  Wave wind = Wind(mix.Size());
  mix.MixWrapped(wind, 0.0, 0.5f);

  mix.Level(kMusicPeakDb, 0.0);
  return mix;
}

}  // namespace nf::synth
