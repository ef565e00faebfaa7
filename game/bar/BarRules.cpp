/*
 * Turns the result of each step into points and a rating, and the final score into a verdict and
 * coins. The scoring is plain arithmetic on the arguments; ToppingCandidates alone reads outside
 * state, the saved unlock flags.
 */
#include "game/bar/BarRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/core/UserData.h"

// A bound belongs to the band that starts there: 130 gives 2, and 320 gives 0.
int BarRules::FirmnessAt(float degrees) {
  if (degrees < 130.f) return 3;
  if (degrees < 260.f) return 2;
  if (degrees < 320.f) return 1;
  return 0;
}

int BarRules::BoilPoints(int firmness, int wanted) {
  const int off = std::abs(firmness - wanted);
  return off == 0 ? 10 : off == 1 ? 5 : 2;
}

int BarRules::BoilRating(int firmness, int wanted) {
  const int off = std::abs(firmness - wanted);
  return off == 0 ? kRight : off == 1 ? kClose : kPoor;
}

int BarRules::DrainRating(int taps) { return taps >= 4 ? kRight : taps >= 1 ? kClose : kPoor; }

// The amount must not be 0. Two toppings give 12.5, which rounds to 12, and four give 6.25, which
// rounds to 6.
int BarRules::ToppingPoints(int toppingAmount) {
  return static_cast<int>(std::nearbyint(25.0 / toppingAmount));  // the default mode: half to even
}

int BarRules::ToppingRating(int stillWanted) {
  return stillWanted == 0 ? kRight : stillWanted == 1 ? kClose : kPoor;
}

// Exactly 7 is right; 3 to 6, and anything above 7, is close.
int BarRules::DecorRating(int decorScore) {
  return decorScore == 7 ? kRight : decorScore < 3 ? kPoor : kClose;
}

int BarRules::ReviewResult(int score) {
  if (score > 67) return 3;
  if (score >= 50) return 2;
  if (score >= 30) return 1;
  return 0;
}

// Score 70 at level 2 with result 3 pays 1400 + 800 + 1200 = 3400.
int32_t BarRules::ReviewCoins(int score, int32_t gameLevel, int result) {
  return score * gameLevel * 10 + gameLevel * 400 + result * gameLevel * 200;
}

float BarRules::CoinLabelX(int characters) {
  constexpr std::array<float, 6> byLength = {-20.f, -35.f, -50.f, -75.f, -100.f, -125.f};
  if (characters < 4) return 0.f;
  // Four characters read entry 0, and nine or more share entry 5.
  return byLength[static_cast<size_t>(std::min(characters, 9) - 4)];
}

std::vector<FieldType> BarRules::ToppingCandidates() {
  using F = FieldType;
  std::vector<FieldType> out;
  for (F kind : {F::Gia, F::BapCai, F::Bap, F::Nam, F::TrungGa, F::ThitGa, F::ThitHeo, F::SuaBo,
                 F::Rong, F::Muc, F::Tom, F::Cua}) {
    if (UserData::GetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int32_t>(kind)) != 1) continue;
    if (kind == F::SuaBo) {
      out.push_back(F::PhoMai);
      out.push_back(F::Bo);
    } else {
      out.push_back(kind);
    }
  }
  // Added without an unlock check, so the list has at least four entries.
  for (F rare : {F::Hiem_Naruto, F::Hiem_Mang, F::Hiem_Rauxanh, F::Hiem_ThitviMiso})
    out.push_back(rare);
  return out;
}
