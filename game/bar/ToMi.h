#pragma once
// The customer's bowl: noodles, soup and steam, with the toppings placed in it as children. It
// empties in three stages while the customer eats, and is set fresh for the next bowl.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class ToMi : public nf::Component {
 public:
  // The soup's surface above the bowl's foot, and how far out from its axis the inside reaches.
  static constexpr float kSoupTop = 1.13f;
  static constexpr float kInsideRadius = 1.6f;

  nf::Handle<nf::GameObject> vatMi, effect, nuocTrongTo;

  void EatStep1();
  void EatStep2();
  void EatStep3();
  void ResetToMi();
  // The topping pieces in the bowl, in child order.
  std::vector<nf::GameObject*> Toppings() const;
  // Drops a piece or sprinkle that was just put under the bowl onto the soup, or past the rim
  // onto the counter.
  static void Land(nf::GameObject& thing);

 private:
  void Stage(float noodles, float soup);
};
