// We cannot listen here, so the sounds are checked by their numbers: level, length, where their
// energy sits in the spectrum, and whether they are tones or noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/synth/Clips.h"

namespace nf::synth {
namespace {

// Measures the generated WAV clips and holds the numbers against limits. Clip() finds a file and
// Read() turns it into samples; the level helpers work on those directly, while Spectrum() feeds
// the helpers that judge brightness, noisiness and pitch. Some tests walk the whole kClips table,
// others pick clips by name. The clips must have been generated beforehand; the last test alone
// runs the synthesiser again, into a temporary folder, to compare the results.
const std::filesystem::path kAudio = NF_GENERATED_AUDIO_DIR;

struct Pcm {
  std::vector<float> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Reads n bytes, at most 4, lowest byte first: 44 AC in hex gives 0xAC44 = 44100. The caller keeps
// at + n within the buffer.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v |= uint32_t{b[at + i]} << (8 * i);
  return v;
}

// A file that cannot be opened comes back empty, which Read() then reports as too short.
std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the one layout the synthesiser writes; anything else fails the test.
Pcm Read(const std::filesystem::path& file) {
  auto b = Bytes(file);
  Pcm pcm;
  EXPECT_GE(b.size(), 44u) << file;
  // EXPECT records a failure but carries on, so this return is what keeps the header reads below
  // inside the buffer.
  if (b.size() < 44) return pcm;
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
  EXPECT_EQ(Le(b, 24, 4), static_cast<uint32_t>(kSampleRate));
  EXPECT_EQ(Le(b, 34, 2), 16u);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  // The data size plus the 44 header bytes makes up the whole file, so no other chunk may follow
  // the samples.
  EXPECT_EQ(Le(b, 40, 4) + 44, b.size());
  for (size_t at = 44; at + 1 < b.size(); at += 2) {
    // The cast brings the sign back: 0xFFFF is read as 65535 and becomes -1.
    pcm.samples.push_back(static_cast<int16_t>(Le(b, at, 2)) / 32767.f);
  }
  return pcm;
}

// FolderPath() is taken from the parent of kAudio, so effects and music are both reached from the
// one configured path.
Pcm Clip(std::string_view name, Folder folder = Folder::SE) {
  return Read(kAudio.parent_path() / FolderPath(folder) / (std::string(name) + ".wav"));
}

// For amplitudes, not powers: 0.5 gives -6 dB. The floor turns silence into -180 dB instead of the
// logarithm of zero.
double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

double PeakDb(const Pcm& p) {
  float peak = 0.f;
  for (float s : p.samples) peak = std::max(peak, std::abs(s));
  return Db(peak);
}

double LoudestRmsDb(const Pcm& p) {
  // Windows of 50 ms that overlap by half, so a short burst is not missed by being split between
  // two of them.
  const size_t window = kSampleRate / 20;
  double loudest = 0.0;
  for (size_t start = 0; start < p.samples.size(); start += window / 2) {
    double sum = 0.0;
    for (size_t i = start; i < std::min(p.samples.size(), start + window); ++i) {
      sum += p.samples[i] * p.samples[i];
    }
    // Divided by the full window even when the clip ends inside it, so a short tail is not
    // overstated: a steady 25 ms sound reads 3 dB below its own level.
    loudest = std::max(loudest, sum / window);
  }
  return Db(std::sqrt(loudest));
}

// Power spectrum summed over Hann-windowed frames of 4096 samples (10.8 Hz a bin).
std::vector<double> Spectrum(const Pcm& p) {
  constexpr size_t n = 4096;
  std::vector<double> power(n / 2, 0.0);
  std::vector<float> padded = p.samples;
  // A clip shorter than one frame is padded with silence so that it still gets one. In a longer
  // clip, samples after the last whole frame are left out: 5000 samples give a single frame.
  if (padded.size() < n) padded.resize(n, 0.f);
  for (size_t start = 0; start + n <= padded.size(); start += n / 2) {
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < n; ++i) {
      // Fading the frame's ends to zero keeps the cut from smearing a tone over distant bins,
      // which would make it measure like noise. At half overlap the windows add up to 1.
      x[i] = padded[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / n));
    }
    // First the samples are put in bit-reversed order. j counts with its carry running down from
    // the top bit, so i = 1, 2, 3 pairs with j = 2048, 1024, 3072; the test i < j swaps each pair
    // once.
    for (size_t i = 1, j = 0; i < n; ++i) {  // iterative radix-2 FFT
      size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
      // Each pass joins neighbouring transforms of len / 2 into one of len, with wk stepping round
      // the unit circle by w. Twelve passes reach 4096.
      auto w = std::polar(1.0, -2 * std::numbers::pi / len);
      for (size_t i = 0; i < n; i += len) {
        std::complex<double> wk = 1;
        for (size_t k = 0; k < len / 2; ++k, wk *= w) {
          auto u = x[i + k], v = x[i + k + len / 2] * wk;
          x[i + k] = u + v;
          x[i + k + len / 2] = u - v;
        }
      }
    }
    // The input is real, so the upper half of the bins only mirrors the lower one.
    for (size_t k = 0; k < n / 2; ++k) power[k] += std::norm(x[k]);
  }
  return power;
}

// The 4096 here must stay equal to the frame size n in Spectrum().
double Hz(size_t bin) { return bin * static_cast<double>(kSampleRate) / 4096; }

double ShareAbove(const std::vector<double>& power, double hz) {
  double total = 0, above = 0;
  // Bin 0 is a constant offset, not a sound, so it is skipped. A silent clip gives 0 / 0, and the
  // NaN fails the comparisons made with it.
  for (size_t k = 1; k < power.size(); ++k) {
    total += power[k];
    if (Hz(k) >= hz) above += power[k];
  }
  return above / total;
}

// Geometric over arithmetic mean from 200 Hz to 10 kHz: near 0 for tones, larger for noise.
double Flatness(const std::vector<double>& power) {
  double logSum = 0, sum = 0;
  int count = 0;
  for (size_t k = 0; k < power.size(); ++k) {
    if (Hz(k) < 200 || Hz(k) > 10000) continue;
    // Summing logarithms gives the geometric mean without a product over hundreds of bins running
    // out of range; the tiny term keeps an empty bin finite. Powers 1 and 100 have means 10 and
    // 50.5, a flatness of 0.2, while equal powers give 1.
    logSum += std::log(power[k] + 1e-20);
    sum += power[k];
    ++count;
  }
  return std::exp(logSum / count) / (sum / count);
}

size_t StrongestBin(const std::vector<double>& power, double fromHz, double toHz) {
  size_t best = 0;
  for (size_t k = 0; k < power.size(); ++k) {
    if (Hz(k) >= fromHz && Hz(k) <= toHz && power[k] > power[best]) best = k;
  }
  return best;
}

TEST(SynthClips, EveryClipIsWrittenLevelledAndAudible) {
  for (const ClipEntry& clip : kClips) {
    SCOPED_TRACE(std::string(clip.name));
    Pcm pcm = Clip(clip.name, clip.folder);
    // ASSERT, because front() and back() below need at least one sample. It ends the whole test,
    // so later clips go unchecked.
    ASSERT_GT(pcm.Seconds(), 0.02);
    // Music is held to its peak alone; the limits on length and on silent ends below are for
    // effects.
    if (clip.folder == Folder::BGM) {
      EXPECT_NEAR(PeakDb(pcm), kMusicPeakDb, 0.05);
      continue;
    }
    EXPECT_LE(PeakDb(pcm), kEffectPeakDb + 0.01);
    EXPECT_LE(LoudestRmsDb(pcm), kEffectLoudestRmsDb + 0.05);
    // Held down only by one of the two limits; never left far below both.
    EXPECT_TRUE(PeakDb(pcm) > kEffectPeakDb - 0.05 ||
                LoudestRmsDb(pcm) > kEffectLoudestRmsDb - 0.05)
        << "peak " << PeakDb(pcm) << " dB, loudest rms " << LoudestRmsDb(pcm) << " dB";
    EXPECT_LT(pcm.Seconds(), 4.0);
    EXPECT_LT(std::abs(pcm.samples.front()) + std::abs(pcm.samples.back()), 1e-3)
        << "starts and ends without a click";
  }
}

TEST(SynthClips, EffectsStayNearTheLevelOfTheMusicAsTheGamePlaysIt) {
  // The music channel runs at half volume; the effects at full.
  double music = LoudestRmsDb(Clip("BGM_Forest_Light_Wind", Folder::BGM)) + Db(0.5);
  for (const ClipEntry& clip : kClips) {
    if (clip.folder == Folder::SE) {
      // Halving the music takes off 6 dB, so an effect may be at most about 2 dB louder than the
      // music file itself.
      EXPECT_LT(LoudestRmsDb(Clip(clip.name)), music + 8.0) << clip.name;
    }
  }
}

TEST(SynthClips, EachSoundHasTheCharacterOfItsName) {
  struct Case {
    const char* name;
    double maxSeconds;
    // Shares and flatness both lie between 0 and 1, so a bound of 0.0 or 1.0 leaves that side
    // open.
    double minShareAbove2k, maxShareAbove2k;
    double minFlatness, maxFlatness;  // tonal below ~0.05, noise above ~0.1
  } cases[] = {
      {"SE_Getcash", 1.0, 0.8, 1.0, 0.0, 0.05},  // bright metallic ping
      {"get_item", 1.0, 0.3, 1.0, 0.0, 0.05},
      {"SE_mixkit_1", 1.0, 0.8, 1.0, 0.0, 0.1},
      {"se_maoudamashii_se_sound12", 1.0, 0.8, 1.0, 0.0, 0.05},
      {"grass_step", 0.25, 0.3, 1.0, 0.1, 1.0},  // short noise
      {"soft-grass-foot-step", 0.25, 0.1, 1.0, 0.1, 1.0},
      {"SE_Foot_Farm_L", 0.25, 0.1, 1.0, 0.05, 1.0},
      {"SE_Foot_L", 0.2, 0.0, 0.3, 0.0, 1.0},         // low knock
      {"SE_Step_water_1", 0.5, 0.1, 1.0, 0.05, 1.0},  // splash
      {"SE_steam", 2.0, 0.8, 1.0, 0.1, 1.0},          // sizzle: filtered high noise
      {"buble02", 0.2, 0.0, 0.2, 0.0, 0.05},          // a pure rising blip
      {"Click", 0.08, 0.2, 1.0, 0.0, 1.0},
      {"swing", 0.5, 0.1, 0.9, 0.1, 1.0},  // swept noise
      {"hit_p12", 0.4, 0.0, 0.1, 0.0, 1.0},
      {"SE_Clear", 2.0, 0.0, 0.5, 0.0, 0.05},  // fanfare: tones
      {"cash-register-fake-88639", 2.0, 0.1, 1.0, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pcm pcm = Clip(c.name);
    auto power = Spectrum(pcm);
    EXPECT_LE(pcm.Seconds(), c.maxSeconds);
    double share = ShareAbove(power, 2000);
    EXPECT_GE(share, c.minShareAbove2k);
    EXPECT_LE(share, c.maxShareAbove2k);
    double flat = Flatness(power);
    EXPECT_GE(flat, c.minFlatness);
    EXPECT_LE(flat, c.maxFlatness);
  }
}

TEST(SynthClips, FanfareSoundsItsMajorChord) {
  // SE_Clear arpeggiates C E G C: those notes ring far above the notes between them.
  auto power = Spectrum(Clip("SE_Clear"));
  auto bin = [](double hz) { return static_cast<size_t>(std::lround(hz / Hz(1))); };
  auto peakNear = [&](double hz) {
    // A note rarely falls on a bin's centre, so the strongest of the nearest bin and its two
    // neighbours counts.
    return *std::max_element(power.begin() + bin(hz) - 1, power.begin() + bin(hz) + 2);
  };
  double weakestChordNote = std::min({peakNear(523.25), peakNear(659.26), peakNear(783.99)});
  for (double hz : {554.37, 587.33, 622.25, 698.46, 739.99}) {  // C#5 D5 D#5 F5 F#5
    // A factor of 30 in power is nearly 15 dB, asked of the weakest chord note against each note
    // between.
    EXPECT_GT(weakestChordNote, 30 * power[bin(hz)]) << hz << " Hz";
  }
}

TEST(SynthMusic, LoopHasItsLengthAndJoinsItsStartSmoothly) {
  Pcm pcm = Clip("BGM_Forest_Light_Wind", Folder::BGM);
  ASSERT_EQ(pcm.samples.size(), static_cast<size_t>(std::lround(kMusicSeconds * kSampleRate)));
  EXPECT_GE(kMusicSeconds, 30.0);
  EXPECT_LE(kMusicSeconds, 60.0);

  // The step across the join is no bigger than the steps inside the music.
  std::vector<float> steps;
  for (size_t i = 1; i < pcm.samples.size(); ++i) {
    steps.push_back(std::abs(pcm.samples[i] - pcm.samples[i - 1]));
  }
  // The 99th percentile, not the maximum, so a few sharp steps in the music cannot loosen the
  // limit.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  float p99 = steps[steps.size() * 99 / 100];
  const auto& x = pcm.samples;
  const size_t n = x.size();
  EXPECT_LE(std::abs(x[0] - x[n - 1]), p99);
  // And the slope carries on: a butt splice of two unrelated waves breaks it.
  std::vector<float> bends;
  // The second difference is zero on a straight line, so it measures how sharply the wave turns.
  for (size_t i = 2; i < n; ++i) bends.push_back(std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
  std::nth_element(bends.begin(), bends.begin() + bends.size() * 99 / 100, bends.end());
  // Two runs of three samples straddle the join: the last two with the first, and the last with
  // the first two.
  EXPECT_LE(std::abs(x[0] - 2 * x[n - 1] + x[n - 2]), bends[bends.size() * 99 / 100]);
  EXPECT_LE(std::abs(x[1] - 2 * x[0] + x[n - 1]), bends[bends.size() * 99 / 100]);
}

TEST(SynthMusic, IsTonalInCMajorOverAQuietNoiseBed) {
  auto power = Spectrum(Clip("BGM_Forest_Light_Wind", Folder::BGM));
  std::vector<double> band(power.begin() + static_cast<long>(200 / Hz(1)),
                           power.begin() + static_cast<long>(2000 / Hz(1)));
  // The median stands for the noise bed, since a few strong notes hardly move it. This reorders
  // band, so the peak is searched for in power.
  std::nth_element(band.begin(), band.begin() + band.size() / 2, band.end());
  double median = band[band.size() / 2];
  size_t top = StrongestBin(power, 200, 2000);
  EXPECT_GT(power[top], 100 * median) << "a clear tonal peak at " << Hz(top) << " Hz";
  // The peak is a note of C major (no sharps or flats).
  double semis = 12 * std::log2(Hz(top) / 261.63);
  // The remainder of a negative number is negative in C++, hence the added 12: A at 220 Hz lies 3
  // semitones below middle C and gives -3, then 9.
  int pitchClass = ((static_cast<int>(std::lround(semis)) % 12) + 12) % 12;
  // The frequency is a bin's centre and may be 5.4 Hz off the note, which is 0.2 of a semitone at
  // 440 Hz.
  EXPECT_NEAR(semis, std::round(semis), 0.3);
  EXPECT_TRUE(std::set<int>({0, 2, 4, 5, 7, 9, 11}).contains(pitchClass)) << pitchClass;
}

TEST(SynthMusic, RenderingIsDeterministic) {
  const nf::test::TempDir folder("nf-synth-again");
  const std::filesystem::path out = folder.Path();
  ASSERT_EQ(std::system((std::string(NF_SYNTH) + " " + out.string() + " > /dev/null").c_str()), 0);
  for (const ClipEntry& clip : kClips) {
    auto name = std::string(clip.name) + ".wav";
    // Whole files are compared byte by byte, so noise in a clip must come out the same on each
    // run.
    EXPECT_EQ(Bytes(out / FolderPath(clip.folder) / name),
              Bytes(kAudio.parent_path() / FolderPath(clip.folder) / name))
        << clip.name;
  }
}

}  // namespace
}  // namespace nf::synth
