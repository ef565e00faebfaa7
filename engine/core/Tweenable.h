#pragma once
// What opacity and fill tweens drive. Sprites, labels, groups and world text implement them;
// the tween layer finds them on the target object.
namespace nf {

class Fadeable {
 public:
  virtual ~Fadeable() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

class Fillable {
 public:
  virtual ~Fillable() = default;
  virtual float GetFillAmount() const = 0;
  virtual void SetFillAmount(float fill) = 0;
};

}  // namespace nf
