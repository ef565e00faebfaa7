#pragma once
// The review screen: a face for each of the six steps, the verdict, the customer's reaction and
// the coins, paid into the balance when Get is pressed. Then the visit ends.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf
class TheCustomer;

class FoodReview : public nf::Behaviour {
 public:
  // Soup, size, boil, drain, toppings, decor.
  std::vector<nf::Handle<nf::Sprite>> StepEmotionList;
  // Indexed by result: poor, fair, good, perfect.
  std::vector<nf::Handle<nf::GameObject>> ResultList;
  nf::Handle<nf::GameObject> coinGroup;
  nf::Handle<nf::Label> coinLabel;
  nf::Handle<TheCustomer> theCustomer;
  std::vector<nf::Handle<nf::GameObject>> ResultEffect;
  int result = 0;
  int32_t coinGet = 0;

  void ShowReview();
  void OnButtonGetClicked();

 private:
  nf::Routine ReviewSeq();
  void CenterCoinLabel();
};
