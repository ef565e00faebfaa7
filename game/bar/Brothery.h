#pragma once
// The noodle bar's controller: one visit is one bowl. It draws the order (soup, size, firmness,
// toppings, flavouring), seats the customers, shows the seven step groups one at a time while
// the steps score into it, keeps the recipe card in step, and ends the visit from the review's
// Get button or the quit confirmation. Nothing of a visit is saved but its coins and the bar
// tutorial's progress.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/FieldType.h"
#include "game/core/Singleton.h"

namespace nf {
class Label;
}
class CookAnimator;
class RecipeItem;
class TheCustomer;

class Brothery : public Singleton<Brothery> {
 public:
  // The recipe card's lines.
  enum Line { LineSoup, LineSize, LineBoil, LineToping, LineFlavor };

  nf::Handle<nf::GameObject> quitBarPopup;
  nf::Handle<nf::Label> quitBarPopupText;
  nf::Handle<nf::GameObject> ButtonQuitBar;
  // Soup, size, boil, drain, toppings, decor, serve.
  std::vector<nf::Handle<nf::GameObject>> StepList;
  int StepIndex = 0;
  nf::Handle<nf::GameObject> RecipeUI;
  std::vector<nf::Handle<RecipeItem>> RecipeList;
  // Entry 0 is served; the other two keep the counter lively.
  std::vector<nf::Handle<TheCustomer>> Customers;
  // The served customer's look, kept between visits so that two in a row differ.
  int customerIdx = -1;
  // The quit popup is open; every step ignores touches meanwhile.
  bool IsShowingQuitPopup = false;

  int SoupWantId = 0;
  int SizeWantId = 0;
  int BoilWantId = 0;
  // Set to kDecorUsed once the wanted bottle has sprinkled, so no bottle matches again.
  int DecorWantId = 0;
  static constexpr int kDecorUsed = -999;
  // Removed one by one as they land in the bowl.
  std::vector<FieldType> TopingWantListId;
  int TopingAmount = 1;
  nf::Handle<CookAnimator> playerAnim, playerAnim2;

  int Score = 0;
  int ReviewRateSoup = 1, ReviewRateSize = 1, ReviewRateBoil = 1, ReviewRateDrain = 1,
      ReviewRateToping = 1, ReviewRateDecor = 1;

  void UpdateOrder();
  void NextStep();
  void ShowRecipeUI(bool value);
  void ShowQuitBarPopup();
  // The popup's confirm and cancel buttons.
  void OnButtonQuitBarClick();
  void OnButtonClosePopupClick();
  void CloseRamen();

  // In place: every entry leaves its place.
  template <typename T>
  static void Shuffle(std::vector<T>& items);

 private:
  static int Draw(int minInclusive, int maxInclusive);
  void ShowOnlyStep(int index);
  RecipeItem* RecipeLine(Line line) const;
  void CookLine(Line line);
  void DoneLine(Line line);
  void DrawToppings();
  void SeatCustomers();
};

template <typename T>
void Brothery::Shuffle(std::vector<T>& items) {
  for (size_t i = items.size(); i-- > 1;) {
    const size_t j = static_cast<size_t>(Draw(0, static_cast<int>(i) - 1));
    std::swap(items[i], items[j]);
  }
}
