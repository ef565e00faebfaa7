#pragma once
// Easing curves: the usual named ones, and curves given as sampled keys.
#include <vector>

namespace nf {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// t in [0, 1] -> eased progress (0 at 0, 1 at 1; Back and Elastic overshoot between).
float Evaluate(Ease ease, float t);

// A curve of keys (time, value, in/out tangents) evaluated by cubic Hermite segments; before
// the first key and after the last it holds the end values.
class Curve {
 public:
  struct Key {
    float time, value, inTangent = 0.f, outTangent = 0.f;
  };
  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  // Keys with tangents set so the curve passes smoothly through the samples.
  static Curve FromSamples(const std::vector<std::pair<float, float>>& samples);
  float Evaluate(float t) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace nf
