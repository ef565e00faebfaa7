#pragma once
// A second-order filter (the audio-EQ cookbook forms). Coefficients may change every sample,
// which is how swept noise becomes a whoosh.
namespace nf::synth {

class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  void Set(Kind kind, double freq, double q);
  float Process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace nf::synth
