/*
 * Filters a signal one sample at a time: Set turns a kind, frequency and q into coefficients, and
 * Process applies them with the last two inputs and outputs. Set leaves that history alone, so a
 * sweep can call it between samples.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Clips.h"

namespace nf::synth {

void Biquad::Set(Kind kind, double freq, double q) {
  // The upper limit is 19845 Hz at 44100, which keeps w below pi.
  freq = std::clamp(freq, 10.0, kSampleRate * 0.45);
  double w = 2.0 * std::numbers::pi * freq / kSampleRate;
  double alpha = std::sin(w) / (2.0 * q);
  double c = std::cos(w);
  double a0 = 1.0 + alpha;
  switch (kind) {
    case Kind::LowPass:
      b0_ = (1.0 - c) / 2.0;
      b1_ = 1.0 - c;
      b2_ = b0_;
      break;
    case Kind::HighPass:
      b0_ = (1.0 + c) / 2.0;
      b1_ = -(1.0 + c);
      b2_ = b0_;
      break;
    case Kind::BandPass:  // peak gain 1
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * c / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace nf::synth
