#pragma once
// The bar's scoring rules as plain functions: what each step's result is worth, the review's
// verdict and coins, and which toppings an order may ask for. The steps and the review call
// them; the tests hold them against their tables at every boundary.
#include <cstdint>
#include <vector>

#include "game/core/FieldType.h"

// Ratings of a step: 1 poor, 2 close, 3 right.
struct BarRules {
  static constexpr int kRight = 3, kClose = 2, kPoor = 1;

  // Firmness read off the boil dial's needle at `degrees` (0 to 360): 3 soft ... 0 extra firm.
  static int FirmnessAt(float degrees);
  // Points and rating of a boil that came out `firmness` for an order of `wanted`.
  static int BoilPoints(int firmness, int wanted);
  static int BoilRating(int firmness, int wanted);
  static int DrainRating(int taps);
  // Points for each wanted topping placed: 25 shared out, rounded half to even.
  static int ToppingPoints(int toppingAmount);
  static int ToppingRating(int stillWanted);
  static int DecorRating(int decorScore);

  // 3 perfect, 2 good, 1 fair, 0 poor.
  static int ReviewResult(int score);
  static int32_t ReviewCoins(int score, int32_t gameLevel, int result);
  // The reward label's x, so that "+..." stays centred for its length in characters.
  static float CoinLabelX(int characters);

  // The toppings an order can ask for with the crops unlocked in the save store now: bean
  // sprouts to crab, milk standing for cheese and butter, then the four rare toppings.
  static std::vector<FieldType> ToppingCandidates();
};
