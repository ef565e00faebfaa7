/*
 * Renders a sound effect by clip name. RenderEffect looks the name up in a table of recipes, runs
 * the one it finds, then softens the wave's edges and levels it. A recipe builds its sound in
 * layers: tones and filtered noise, or the families above the table that combine them, are mixed
 * into one Wave at a start time in seconds and with a gain. Since levelling comes last, those
 * gains set the balance between layers and not the final volume. Most start times are tied to the
 * lengths of neighbouring layers, so changing one length often means moving what follows.
 */
#include "tools/synth/Effects.h"

#include <functional>
#include <map>

#include "tools/synth/Clips.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Voices.h"

namespace nf::synth {
namespace {
using Kind = Biquad::Kind;

// params is a copy, so a caller can keep one voice and play it at several pitches, as Fanfare does
// with its chord.
Wave ToneAt(ToneSpec params, double freq) {
  params.freq = freq;
  return Tone(params);
}

// --- families -------------------------------------------------------------------------------

Wave Click(double freq, uint64_t seed) {
  // A 15 ms tick of high noise gives the snap, and a 40 ms tone under it gives the pitch. The tone
  // falls to 80% of freq: 2600 Hz ends at 2080.
  Wave out = FilteredNoise(
      {.seconds = 0.015, .seed = seed, .filter = Kind::HighPass, .freq = 3000, .decay = 0.003});
  out.Mix(
      Tone(
          {.seconds = 0.04, .freq = freq, .freqEnd = freq * 0.8, .attack = 0.0005, .decay = 0.008}),
      0.0, 0.8f);
  return out;
}

// The pitch slides from one frequency to the other, and a rising slide is what makes it sound like
// a bubble. The decay follows the length, so 0.09 s decays at 0.03.
Wave Bubble(double from, double to, double seconds) {
  return Tone(
      {.seconds = seconds, .freq = from, .freqEnd = to, .attack = 0.002, .decay = seconds / 3.0});
}

// Length and decay are separate: the length only has to leave room for the ring to fade.
Wave Ping(double freq, double seconds, double decay) {
  return Tone({.seconds = seconds,
               .freq = freq,
               .partials = BellPartials(),
               .attack = 0.0008,
               .decay = decay});
}

// Two rising bell notes: the sound every game makes when money arrives.
Wave Coin(double first, double second) {
  // The second note enters at 0.07 s while the first, 0.09 s long, is still sounding, so there is
  // no gap between them. The whole lasts 0.57 s.
  Wave out = Ping(first, 0.09, 0.05);
  out.Mix(Ping(second, 0.5, 0.14), 0.07);
  return out;
}

// Many small pings at random moments and pitches: coins landing on each other.
Wave Clink(uint64_t seed, int count, double spread, double lo, double hi) {
  Noise rng(seed);
  // Room for the latest ping: it may start at spread and lasts 0.15 s, so it ends inside the extra
  // 0.2 s.
  Wave out(spread + 0.2);
  for (int i = 0; i < count; ++i) {
    out.Mix(Ping(rng.Range(lo, hi), 0.15, rng.Range(0.02, 0.05)), rng.Range(0.0, spread),
            static_cast<float>(rng.Range(0.4, 1.0)));
  }
  return out;
}

// Two crackling bursts, the second higher, shorter and 35 ms late, so the step is not one flat
// hiss. brightness scales both filters: 0.7 gives 1750 and 2800 Hz. At 0.13 s the second burst
// ends at 0.126 s, within the first.
Wave GrassStep(uint64_t seed, double brightness, double seconds = 0.13) {
  Wave out = FilteredNoise({.seconds = seconds,
                            .seed = seed,
                            .freq = 2500 * brightness,
                            .q = 0.8,
                            .attack = 0.004,
                            .decay = seconds / 3.5,
                            .crackle = 0.55});
  out.Mix(FilteredNoise({.seconds = seconds * 0.7,
                         .seed = seed + 100,
                         .freq = 4000 * brightness,
                         .q = 1.2,
                         .decay = seconds / 5,
                         .crackle = 0.7}),
          0.035, 0.6f);
  // Saturation comes after the mix so that both bursts are driven together as one sound.
  out.Saturate(2.0);
  return out;
}

// A tone that drops to 55% of its pitch, 120 Hz to 66, under a burst of low noise half as long.
// The falling pitch gives the weight and the noise gives the contact.
Wave Thump(double freq, double seconds, uint64_t seed) {
  Wave out = Tone({.seconds = seconds,
                   .freq = freq,
                   .freqEnd = freq * 0.55,
                   .attack = 0.001,
                   .decay = seconds / 4});
  out.Mix(FilteredNoise({.seconds = seconds * 0.5,
                         .seed = seed,
                         .filter = Kind::LowPass,
                         .freq = 1500,
                         .q = 0.7,
                         .decay = seconds / 10}),
          0.0, 0.8f);
  return out;
}

// Hard shoe on the street: a low knock with a short scuff.
Wave Foot(double pitch, uint64_t seed) {
  // pitch moves the knock and the scuff together: 0.92 gives 110.4 and 2024 Hz. The scuff takes
  // its own seed so that it does not use the same one as the noise inside Thump.
  Wave out = Thump(120 * pitch, 0.09, seed);
  out.Mix(FilteredNoise(
              {.seconds = 0.05, .seed = seed + 7, .freq = 2200 * pitch, .q = 1.0, .decay = 0.012}),
          0.004, 0.35f);
  return out;
}

// size scales the times and not the pitches: a smaller splash is shorter, not higher.
Wave Splash(uint64_t seed, double size) {
  Noise rng(seed);
  Wave out = FilteredNoise({.seconds = 0.28 * size,
                            .seed = seed,
                            .freq = 700,
                            .freqEnd = 2600,
                            .q = 0.7,
                            .attack = 0.006,
                            .decay = 0.08 * size});
  // The spray thrown up by the foot.
  out.Mix(FilteredNoise({.seconds = 0.15 * size,
                         .seed = seed + 1,
                         .filter = Kind::HighPass,
                         .freq = 3500,
                         .q = 0.7,
                         .attack = 0.004,
                         .decay = 0.04 * size}),
          0.01, 0.6f);
  // The cast drops the fraction, so a Unit() of 0.5 gives 3 + 1 = 4 bubbles.
  int bubbles = 3 + static_cast<int>(rng.Unit() * 3);
  for (int i = 0; i < bubbles; ++i) {
    double f = rng.Range(500, 1400);
    out.Mix(Bubble(f, f * 1.8, rng.Range(0.03, 0.06)), rng.Range(0.02, 0.2 * size),
            static_cast<float>(rng.Range(0.2, 0.45)));
  }
  return out;
}

// Rise and fall take 45% and 50% of the length, so the sound is hardly ever level: at 0.3 s it
// swells for 0.135 and fades for 0.15. The order of from and to decides whether it sweeps up or
// down.
Wave Whoosh(double from, double to, double seconds, uint64_t seed) {
  return FilteredNoise({.seconds = seconds,
                        .seed = seed,
                        .freq = from,
                        .freqEnd = to,
                        .q = 1.6,
                        .attack = seconds * 0.45,
                        .release = seconds * 0.5});
}

// Chomp i uses seed + i and a filter 200 Hz higher, so no two bites are alike. A call therefore
// takes as many seeds as it has chomps: 111 with two uses 111 and 112, and the next recipe starts
// at 113.
Wave Crunch(uint64_t seed, int chomps, double gap) {
  Wave out;
  for (int i = 0; i < chomps; ++i) {
    out.Mix(FilteredNoise({.seconds = 0.1,
                           .seed = seed + static_cast<uint64_t>(i),
                           .freq = 1700.0 + 200.0 * i,
                           .q = 0.6,
                           .attack = 0.003,
                           .decay = 0.03,
                           .crackle = 0.7}),
            i * gap);
  }
  out.Saturate(4.0);
  return out;
}

// An arpeggio of the chord's notes, then the whole chord held and fading.
Wave Fanfare(const std::vector<double>& notes, double step, double hold) {
  // notes are MIDI numbers and are converted here, whereas Arpeggio takes frequencies. Passing
  // values already run through Midi() would convert them twice.
  std::vector<double> freqs;
  for (double n : notes) freqs.push_back(Midi(n));
  // Each note lasts two and a half steps, so the notes of the run overlap.
  ToneSpec voice{
      .seconds = step * 2.5, .partials = SquarePartials(), .attack = 0.004, .decay = step * 1.5};
  Wave out = Arpeggio(freqs, step, voice);
  ToneSpec held{.seconds = hold,
                .partials = SquarePartials(),
                .attack = 0.01,
                .decay = hold / 3,
                .release = hold * 0.3,
                .vibratoHz = 5.5,
                .vibratoCents = 8};
  // The chord enters where the next note of the run would have come: four notes at 0.09 s put it
  // at 0.36 s, and a hold of 0.9 ends it at 1.26 s. Its notes sound together, hence the half gain
  // on each.
  double at = step * static_cast<double>(notes.size());
  for (double f : freqs) out.Mix(ToneAt(held, f), at, 0.5f);
  return out;
}

Wave Sparkle(uint64_t seed, int count, double spread) {
  return Clink(seed, count, spread, 3000, 7000);
}

// --- the clips ------------------------------------------------------------------------------

using Recipe = std::function<Wave()>;

// Built on the first call and kept; a recipe itself runs only when its clip is rendered. The keys
// are views of string literals, which live as long as the program. They must match the clip names
// letter for letter, case included. The music clip has no recipe here.
const std::map<std::string_view, Recipe>& Recipes() {
  static const std::map<std::string_view, Recipe> recipes = {
      {"Click", [] { return Click(2600, 1); }},
      {"button-click",
       [] {
         Wave w = Click(1800, 2);
         w.Mix(Click(2400, 3), 0.03, 0.5f);
         return w;
       }},
      {"SE_Click_1", [] { return Click(3200, 4); }},
      {"SE_button_2",
       [] {
         Wave w = Click(1400, 5);
         w.Mix(Tone({.seconds = 0.07, .freq = 880, .partials = SoftPartials(), .decay = 0.02}), 0.0,
               0.6f);
         return w;
       }},
      {"SE_switch",
       [] {
         // The second click is lower and 50 ms late, like a switch going over and settling.
         Wave w = Click(2200, 6);
         w.Mix(Click(1600, 7), 0.05);
         return w;
       }},
      {"buble02", [] { return Bubble(350, 950, 0.09); }},
      {"buble04",
       [] {
         Wave w = Bubble(500, 1300, 0.08);
         w.Mix(Bubble(700, 1700, 0.07), 0.06, 0.8f);
         return w;
       }},
      {"powerupdrink_popup",
       [] {
         Wave w;
         // Each bubble starts 150 Hz higher and ends 300 Hz higher than the one before. The last
         // begins at 0.15 s and lasts until 0.22, so the chime at 0.18 s overlaps it.
         for (int i = 0; i < 4; ++i) w.Mix(Bubble(400 + 150 * i, 1000 + 300 * i, 0.07), i * 0.05);
         w.Mix(Arpeggio({Midi(84), Midi(88), Midi(91), Midi(96)}, 0.06,
                        {.seconds = 0.4, .partials = BellPartials(), .decay = 0.12}),
               0.18, 0.6f);
         return w;
       }},
      {"SE_Getcash", [] { return Coin(Midi(95), Midi(100)); }},
      {"get_item",
       [] {
         // A major chord with its octave: the steps above 88 are 4, 7 and 12 semitones.
         return Arpeggio({Midi(88), Midi(92), Midi(95), Midi(100)}, 0.06,
                         {.seconds = 0.35, .partials = BellPartials(), .decay = 0.1});
       }},
      {"get_item_2",
       [] {
         Wave w = Coin(Midi(91), Midi(98));
         w.Mix(Sparkle(31, 5, 0.3), 0.1, 0.35f);
         return w;
       }},
      {"se_maoudamashii_se_sound12",
       [] {
         return Arpeggio({Midi(96), Midi(100), Midi(103)}, 0.05,
                         {.seconds = 0.3, .partials = BellPartials(), .decay = 0.08});
       }},
      {"SE_mixkit_1", [] { return Clink(41, 8, 0.45, 2200, 5200); }},
      {"SE_mixkit_2",
       [] {
         Wave w = Clink(42, 5, 0.25, 2500, 6000);
         w.Mix(Coin(Midi(96), Midi(101)), 0.2, 0.8f);
         return w;
       }},
      {"SE_unlocking",
       [] {
         Wave w;
         // A ratchet of two alternating ticks, the even ones higher and louder. The last of the 40
         // starts at 39 * 0.07 = 2.73 s, which makes this a long clip of about 2.8 s.
         for (int i = 0; i < 40; ++i) {
           w.Mix(Ping(i % 2 ? 2900 : 3300, 0.05, 0.012), i * 0.07, i % 2 ? 0.7f : 1.f);
         }
         return w;
       }},
      {"grass_step", [] { return GrassStep(11, 1.0); }},
      {"grass_step_2", [] { return GrassStep(12, 1.2); }},
      {"soft-grass-foot-step", [] { return GrassStep(13, 0.7, 0.16); }},
      {"SE_Foot_Farm",
       [] {
         Wave w = GrassStep(14, 0.9);
         w.Mix(Thump(90, 0.08, 15), 0.0, 0.5f);
         return w;
       }},
      {"SE_Foot_Farm_L",
       [] {
         // The left foot is a little duller than the right but has the higher thump, 95 Hz against
         // 85, and seeds of its own. Walking then alternates between two different steps.
         Wave w = GrassStep(16, 0.95);
         w.Mix(Thump(95, 0.08, 17), 0.0, 0.5f);
         return w;
       }},
      {"SE_Foot_Farm_R",
       [] {
         Wave w = GrassStep(18, 1.05);
         w.Mix(Thump(85, 0.08, 19), 0.0, 0.5f);
         return w;
       }},
      {"SE_Foot_L", [] { return Foot(1.0, 21); }},
      {"SE_Foot_R", [] { return Foot(0.92, 22); }},
      {"SE_Foot_Water", [] { return Splash(51, 1.0); }},
      {"SE_Step_water_1", [] { return Splash(52, 0.8); }},
      {"SE_Step_water_2", [] { return Splash(53, 0.9); }},
      {"SE_w_step_1", [] { return Splash(54, 0.7); }},
      {"SE_w_step_2", [] { return Splash(55, 0.75); }},
      {"SE_water",
       [] {
         // A watering can: a steady pour with bubbles rising through it.
         Wave w = FilteredNoise({.seconds = 1.2,
                                 .seed = 56,
                                 .filter = Kind::LowPass,
                                 .freq = 1800,
                                 .q = 0.9,
                                 .attack = 0.08,
                                 .release = 0.35});
         w.Mix(FilteredNoise({.seconds = 1.2,
                              .seed = 57,
                              .freq = 3000,
                              .q = 2.0,
                              .attack = 0.1,
                              .release = 0.4}),
               0.0, 0.4f);
         // The bubbles start between 0.05 and 0.9 s and last 0.04, so they are over by 0.94 s. The
         // pour starts to fade at 1.2 - 0.35 = 0.85 s and ends without them.
         Noise rng(58);
         for (int i = 0; i < 14; ++i) {
           double f = rng.Range(600, 1600);
           w.Mix(Bubble(f, f * 1.6, 0.04), rng.Range(0.05, 0.9), 0.25f);
         }
         return w;
       }},
      {"SE_steam",
       [] {
         // Sizzle: high hiss with fat crackles, swelling in and dying away.
         Wave w = FilteredNoise({.seconds = 1.3,
                                 .seed = 61,
                                 .filter = Kind::HighPass,
                                 .freq = 4000,
                                 .q = 0.7,
                                 .attack = 0.06,
                                 .release = 0.5,
                                 .crackle = 0.6});
         // The second hiss is higher and swells over 0.2 s instead of 0.06, so the sizzle
         // brightens after it has begun.
         w.Mix(FilteredNoise({.seconds = 1.3,
                              .seed = 62,
                              .freq = 6500,
                              .q = 1.5,
                              .attack = 0.2,
                              .release = 0.6}),
               0.0, 0.7f);
         w.Saturate(3.0);
         return w;
       }},
      {"cash-register-fake-88639",
       [] {
         // The drawer slides out and bangs open, the bell rings, coins rattle.
         Wave w = FilteredNoise({.seconds = 0.25,
                                 .seed = 71,
                                 .freq = 900,
                                 .freqEnd = 350,
                                 .q = 1.2,
                                 .attack = 0.02,
                                 .crackle = 0.4});
         // The bang comes at 0.24 s, just before the 0.25 s slide ends, then the bell at 0.27 and
         // the coins at 0.32. A longer slide means moving all three.
         w.Mix(Thump(85, 0.12, 72), 0.24);
         w.Mix(Tone({.seconds = 0.9,
                     .freq = Midi(96),
                     .partials = BellPartials(),
                     .attack = 0.001,
                     .decay = 0.3}),
               0.27);
         w.Mix(Clink(73, 6, 0.3, 2500, 5000), 0.32, 0.5f);
         return w;
       }},
      {"SE_Clear",
       [] {
         return Fanfare({72, 76, 79, 84}, 0.09, 0.9);
       }},
      {"Result_total",
       [] {
         Wave w;
         // A counter ticking up: each tap comes 40 ms after the last and is louder, from 0.3 to
         // 0.3 + 0.04 * 13 = 0.82.
         for (int i = 0; i < 14; ++i) {
           w.Mix(FilteredNoise({.seconds = 0.05,
                                .seed = 80 + static_cast<uint64_t>(i),
                                .freq = 1800,
                                .q = 0.5,
                                .decay = 0.015}),
                 i * 0.04, 0.3f + 0.04f * i);
         }
         // 0.56 is 14 taps of 0.04 s, so the fanfare lands on the beat after the last tap. Keep it
         // in step with the loop.
         w.Mix(Fanfare({67, 71, 74, 79}, 0.06, 0.8), 0.56);
         return w;
       }},
      {"item_unlock",
       [] {
         Wave w = Fanfare({77, 81, 84, 89}, 0.06, 0.5);
         // 0.24 s is four notes of 0.06, the moment the fanfare's held chord begins.
         w.Mix(Sparkle(91, 6, 0.4), 0.24, 0.3f);
         return w;
       }},
      {"Gacha",
       [] {
         Wave w = Arpeggio({Midi(74), Midi(78), Midi(81), Midi(86), Midi(90), Midi(93), Midi(98)},
                           0.05, {.seconds = 0.3, .partials = BellPartials(), .decay = 0.1});
         // The run's last note starts at 0.3 s and rings until 0.6, so the fanfare enters over it
         // at 0.36. Its held chord follows 0.16 s later, at 0.52.
         w.Mix(Fanfare({74, 78, 81, 86}, 0.04, 0.9), 0.36, 0.8f);
         w.Mix(Sparkle(92, 10, 0.7), 0.4, 0.3f);
         return w;
       }},
      {"Energy_Get",
       [] {
         Wave w = Tone({.seconds = 0.25,
                        .freq = 400,
                        .freqEnd = 1600,
                        .partials = SoftPartials(),
                        .attack = 0.01,
                        .release = 0.05});
         // The chime enters at 0.2 s, exactly when the rising tone starts its 0.05 s release, so
         // one hands over to the other.
         w.Mix(Arpeggio({Midi(76), Midi(80), Midi(83)}, 0.05,
                        {.seconds = 0.3, .partials = SquarePartials(), .decay = 0.08}),
               0.2, 0.7f);
         return w;
       }},
      {"Energy_Lose",
       [] {
         ToneSpec down{.seconds = 0.3,
                       .freq = 660,
                       .freqEnd = 520,
                       .partials = SquarePartials(),
                       .attack = 0.01,
                       .release = 0.08};
         Wave w = Tone(down);
         // The same voice is reused for the second, longer fall, and partials, attack and release
         // carry over. It starts at 0.28 s, just before the first tone ends at 0.3.
         down.seconds = 0.55;
         down.freq = 500;
         down.freqEnd = 260;
         down.vibratoHz = 6;
         down.vibratoCents = 30;
         w.Mix(Tone(down), 0.28);
         return w;
       }},
      {"Failed",
       [] {
         // Wah, wah, wah, waaah.
         Wave w;
         // Three notes a semitone apart, each 0.28 s long in a 0.3 s step, which leaves a short
         // gap between them. The long last note comes at 3 * 0.3 = 0.9 s and sags one more
         // semitone as it is held.
         const double notes[] = {67, 66, 65};
         for (int i = 0; i < 3; ++i) {
           w.Mix(Tone({.seconds = 0.28,
                       .freq = Midi(notes[i]),
                       .partials = SquarePartials(),
                       .attack = 0.03,
                       .decay = 0.2,
                       .release = 0.06}),
                 i * 0.3);
         }
         w.Mix(Tone({.seconds = 0.9,
                     .freq = Midi(64),
                     .freqEnd = Midi(63),
                     .partials = SquarePartials(),
                     .attack = 0.03,
                     .release = 0.3,
                     .vibratoHz = 5,
                     .vibratoCents = 25}),
               0.9);
         return w;
       }},
      {"swing", [] { return Whoosh(400, 1800, 0.3, 101); }},
      {"thanhtruot",
       [] {
         Wave w = Whoosh(1500, 400, 0.45, 102);
         // The tone falls along with the noise and has the same length, which gives the slide a
         // pitch without outlasting it.
         w.Mix(Tone({.seconds = 0.45,
                     .freq = 900,
                     .freqEnd = 500,
                     .partials = SoftPartials(),
                     .attack = 0.05,
                     .release = 0.2}),
               0.0, 0.3f);
         return w;
       }},
      {"etfx_shoot_magic",
       [] {
         Wave w = Whoosh(800, 4000, 0.4, 103);
         w.Mix(Tone({.seconds = 0.4,
                     .freq = 600,
                     .freqEnd = 2400,
                     .attack = 0.02,
                     .release = 0.15,
                     .vibratoHz = 14,
                     .vibratoCents = 40}),
               0.0, 0.5f);
         // The pings start between 0.2 and 0.5 s, so they can trail on after the 0.4 s shot is
         // over.
         w.Mix(Sparkle(104, 6, 0.3), 0.2, 0.3f);
         return w;
       }},
      {"etfx_explosion_sparkle2",
       [] {
         Wave w = FilteredNoise({.seconds = 0.5,
                                 .seed = 105,
                                 .filter = Kind::LowPass,
                                 .freq = 500,
                                 .q = 0.8,
                                 .decay = 0.12});
         w.Mix(Tone({.seconds = 0.4, .freq = 90, .freqEnd = 40, .decay = 0.1}), 0.0, 0.8f);
         // The boom ends at 0.5 s, while the sparkles start anywhere from 0.05 to 0.85 s and form
         // the tail of the clip.
         w.Mix(Sparkle(106, 16, 0.8), 0.05, 0.45f);
         return w;
       }},
      {"eat02", [] { return Crunch(111, 2, 0.16); }},
      {"eat03", [] { return Crunch(113, 3, 0.14); }},
      {"eat04", [] { return Crunch(116, 2, 0.2); }},
      {"eat05",
       [] {
         // A noodle slurp, then a bite.
         Wave w = FilteredNoise({.seconds = 0.45,
                                 .seed = 118,
                                 .freq = 500,
                                 .freqEnd = 2500,
                                 .q = 3.0,
                                 .attack = 0.1,
                                 .release = 0.15});
         // The bite starts at 0.45 s, right as the slurp ends. With a single chomp the gap is
         // never used, hence 0.0.
         w.Mix(Crunch(119, 1, 0.0), 0.45);
         return w;
       }},
      {"hit_p12",
       [] {
         // The pitch drops from 160 to 45 Hz with a glide shorter than the tone, and the noise
         // burst over its start gives the smack.
         Wave w = Tone({.seconds = 0.22,
                        .freq = 160,
                        .freqEnd = 45,
                        .glide = 0.12,
                        .attack = 0.001,
                        .decay = 0.06});
         w.Mix(FilteredNoise({.seconds = 0.04,
                              .seed = 121,
                              .filter = Kind::LowPass,
                              .freq = 3000,
                              .decay = 0.01}),
               0.0, 0.9f);
         return w;
       }},
      {"car",
       [] {
         // A small engine putters up and gives two toots of the horn.
         Wave w = Tone({.seconds = 1.2,
                        .freq = 48,
                        .partials = SquarePartials(),
                        .attack = 0.2,
                        .release = 0.4,
                        .vibratoHz = 12,
                        .vibratoCents = 40});
         // The horn has no pitch of its own; ToneAt sets it below. Each toot sounds two notes a
         // major third apart, and 0.14 s toots starting 0.2 s apart leave a pause of 0.06 s.
         ToneSpec horn{
             .seconds = 0.14, .partials = SquarePartials(), .attack = 0.01, .release = 0.03};
         for (double at : {0.25, 0.45}) {
           w.Mix(ToneAt(horn, Midi(67)), at, 0.4f);
           w.Mix(ToneAt(horn, Midi(71)), at, 0.4f);
         }
         return w;
       }},
      {"opendoor",
       [] {
         Wave w = Click(1500, 131);
         // The creak is a low tone shaken by a fast, wide vibrato. It runs from 0.03 to 0.53 s,
         // between the latch click and the thump of the door at 0.55.
         w.Mix(Tone({.seconds = 0.5,
                     .freq = 180,
                     .freqEnd = 260,
                     .partials = SquarePartials(),
                     .attack = 0.05,
                     .release = 0.1,
                     .vibratoHz = 23,
                     .vibratoCents = 60}),
               0.03, 0.45f);
         w.Mix(Thump(110, 0.12, 132), 0.55);
         return w;
       }},
      {"SE_Alarm",
       [] {
         Wave w;
         // The step equals the tone's length, so the two pitches follow each other without a
         // pause: 960 Hz first, then 770, for 1.2 s in all.
         for (int i = 0; i < 8; ++i) {
           w.Mix(Tone({.seconds = 0.15,
                       .freq = i % 2 ? 770.0 : 960.0,
                       .partials = SquarePartials(),
                       .attack = 0.005,
                       .release = 0.01}),
                 i * 0.15);
         }
         return w;
       }},
      {"SE_Cutting",
       [] {
         Wave w;
         for (int i = 0; i < 3; ++i) {
           // Each stroke is a 20 ms tick of the blade and, 4 ms later, the low knock of the board.
           // Every stroke has its own seed, 141 to 143, so the three ticks differ.
           w.Mix(FilteredNoise({.seconds = 0.02,
                                .seed = 141 + static_cast<uint64_t>(i),
                                .filter = Kind::HighPass,
                                .freq = 2500,
                                .decay = 0.005}),
                 i * 0.18);
           w.Mix(
               Tone({.seconds = 0.08, .freq = 220, .freqEnd = 180, .attack = 0.001, .decay = 0.02}),
               i * 0.18 + 0.004, 0.8f);
         }
         return w;
       }},
      {"SE_ToCuttingBoard", [] { return Thump(150, 0.15, 151); }},
      {"SE_Decor",
       [] {
         Wave w = Thump(200, 0.08, 161);
         w.Mix(Coin(Midi(93), Midi(100)), 0.02, 0.7f);
         return w;
       }},
      {"SE_Select_Vege",
       [] {
         Wave w = Tone({.seconds = 0.12,
                        .freq = 600,
                        .freqEnd = 900,
                        .glide = 0.03,
                        .partials = SoftPartials(),
                        .attack = 0.002,
                        .decay = 0.03});
         // The click lies quietly on the start of the rising blip, giving it an edge without being
         // heard as a second sound.
         w.Mix(Click(2000, 171), 0.0, 0.3f);
         return w;
       }},
      {"sunshine",
       [] {
         // Seeds sown: a soft pentatonic chime drifting upward.
         Wave w = Arpeggio({Midi(84), Midi(86), Midi(88), Midi(91), Midi(93)}, 0.07,
                           {.seconds = 0.6,
                            .partials = BellPartials(),
                            .attack = 0.01,
                            .decay = 0.25,
                            .release = 0.2});
         w.Mix(Sparkle(181, 5, 0.4), 0.15, 0.2f);
         return w;
       }},
      {"item-equip-6904",
       [] {
         Wave w = Tone({.seconds = 0.35,
                        .freq = 700,
                        .partials = BellPartials(),
                        .attack = 0.001,
                        .decay = 0.1});
         w.Mix(FilteredNoise({.seconds = 0.05, .seed = 191, .freq = 3000, .decay = 0.012}), 0.0,
               0.8f);
         // The sweep starts at 0.08 s, after the tick has died, and ends at 0.38 s, a little past
         // the 0.35 s ring.
         w.Mix(
             Tone({.seconds = 0.3, .freq = 1200, .freqEnd = 3600, .attack = 0.05, .release = 0.15}),
             0.08, 0.3f);
         return w;
       }},
  };
  return recipes;
}

}  // namespace

// An unknown name gives nothing, and so does the music clip, so the caller must check the result.
std::optional<Wave> RenderEffect(std::string_view name) {
  const auto& recipes = Recipes();
  auto it = recipes.find(name);
  if (it == recipes.end()) return std::nullopt;
  Wave wave = it->second();
  // Softening comes first so that the level is set on the wave in its final shape. Levelling every
  // clip to the same two limits keeps a click and a long fanfare about equally loud.
  wave.SoftenEdges();
  wave.Level(kEffectPeakDb, kEffectLoudestRmsDb);
  return wave;
}

}  // namespace nf::synth
