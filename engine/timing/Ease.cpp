/*
 * Maps progress to eased progress, by named formula or by keyed curve. The named eases are mostly
 * written once in their In form, and Out and InOut derive the others by mirroring it. Curve keeps
 * its keys sorted by time and interpolates between the two around t.
 */
#include "engine/timing/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nf {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. Since n is d squared, the first reaches 1 at t = 1/d; the
// later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 1 when t is 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power alone would leave about 0.001 at t = 0, so the start is pinned to 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(std::max(0.f, 1 - t * t)); }
// Dips to about -0.1 near t = 0.42 before rising to 1.
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
}  // namespace

// Progress outside 0 to 1 is clamped first, so callers may overrun the end of a tween.
float Evaluate(Ease e, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(InSine, t);
    case Ease::InOutSine:
      return InOut(InSine, t);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(InCubic, t);
    case Ease::InOutCubic:
      return InOut(InCubic, t);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(InQuart, t);
    case Ease::InOutQuart:
      return InOut(InQuart, t);
    case Ease::InQuint:
      return InQuint(t);
    case Ease::OutQuint:
      return Out(InQuint, t);
    case Ease::InOutQuint:
      return InOut(InQuint, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(InExpo, t);
    case Ease::InOutExpo:
      return InOut(InExpo, t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(InCirc, t);
    case Ease::InOutCirc:
      return InOut(InCirc, t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(InElastic, t);
    case Ease::InOutElastic:
      return InOut(InElastic, t);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  return t;
}

// Evaluate's binary search needs the keys in time order. Keys with equal times end up in no
// particular order.
Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
  std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::FromSamples(const std::vector<std::pair<float, float>>& s) {
  std::vector<Key> keys;
  for (size_t i = 0; i < s.size(); ++i) {
    // Catmull-Rom style slopes; flat at the ends.
    float slope = 0.f;
    // An inner slope spans both neighbours: samples (0,0), (1,2), (4,3) give the middle one 3/4.
    // Neighbours are taken in the order given, before the constructor sorts, so samples should
    // arrive in time order.
    if (i > 0 && i + 1 < s.size() && s[i + 1].first > s[i - 1].first)
      slope = (s[i + 1].second - s[i - 1].second) / (s[i + 1].first - s[i - 1].first);
    keys.push_back({s[i].first, s[i].second, slope, slope});
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
  // A curve without keys acts as the identity.
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than t. The two end checks above guarantee that it exists and has a
  // key before it.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float x, const Key& k) { return x < k.time; });
  const Key& b = *it;
  const Key& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  const float u = (t - a.time) / dt;
  const float u2 = u * u, u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. With flat tangents,
  // keys (0,0) and (2,4) at t = 0.5 give u = 0.25, h01 = 0.15625 and a value of 0.625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace nf
