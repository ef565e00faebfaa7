#pragma once
// One line of the recipe card: a title and the wanted option on a frame. The line of the step
// being cooked slides out to stand by the card; a finished line fades away.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/timing/Tween.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

class RecipeItem : public nf::Component {
 public:
  // Where a line rests on the card, and where it stands while its step is cooked.
  static constexpr nf::Vec3 kRestPosition{116.f, -160.f, 0.f};
  static constexpr nf::Vec3 kCookingPosition{136.f, -160.f, 0.f};

  nf::Handle<nf::Sprite> mainFrame;
  nf::Handle<nf::Label> recipeTitle, recipeText;
  nf::TweenRef tweenAlpha, tweenPosition;

  void SetSoup(int index);
  void SetSize(int index);
  void SetBoil(int index);
  void SetFlavor(int index);
  void SetToping(const std::string& text);
  void Cooking();
  void Done();
  void Reset();

 protected:
  void Awake() override;

 private:
  void Set(const char* title, const char* text);
};
