/*
 * Runs one bowl from order to exit. UpdateOrder clears the last visit's scores, draws each wish
 * and writes it on the recipe card. NextStep then advances StepIndex, swaps the visible step group
 * and moves the card along. CloseRamen sets StepIndex back to 0 and asks the area to leave the
 * bar; UpdateOrder does not reset the index itself, so it relies on that.
 */
#include "game/bar/Brothery.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/bar/BarRules.h"
#include "game/bar/CookAnimator.h"
#include "game/bar/RecipeItem.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/store/TheCustomer.h"

namespace {
// Below this bar tutorial step the order is the guided first bowl's.
constexpr int kGuidedUntilStep = 4;

// The wanted toppings as the card lists them: "{0},\n{1}" and so on.
std::string ToppingLine(const std::vector<FieldType>& kinds) {
  std::string line;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) line += ",\n";
    line += Texts::GoodNames.at(static_cast<size_t>(kinds[i])).Get();
  }
  return line;
}

// The area the quit question names; the bar itself counts as the shop.
const LocalText& AreaName(SceneType area) {
  // A negative value turns into a huge index here, so it falls back to the shop's name like one
  // past the end.
  const auto i = static_cast<size_t>(area);
  return Texts::AreaNames[i < Texts::AreaNames.size() ? i : static_cast<size_t>(SceneType::Store)];
}
}  // namespace

int Brothery::Draw(int minInclusive, int maxInclusive) {
  // The + 1 makes the upper end reachable: Draw(0, 3) can give 0, 1, 2 or 3.
  return nf::Random::Range(minInclusive, maxInclusive + 1);
}

void Brothery::UpdateOrder() {
  IsShowingQuitPopup = false;
  // The serve step hid it at the end of the last visit.
  nf::SetActive(ButtonQuitBar, true);
  Score = 0;
  // Ratings start at poor, so a step that never reports one counts as poor.
  ReviewRateSoup = ReviewRateSize = ReviewRateBoil = ReviewRateDrain = ReviewRateToping =
      ReviewRateDecor = 1;
  for (CookAnimator* cook : {playerAnim.Get(), playerAnim2.Get()})
    if (cook) cook->SetTrigger("washout_idle");
  for (auto& line : RecipeList)
    if (line) line->Reset();

  SoupWantId = Draw(0, 3);
  if (RecipeItem* line = RecipeLine(LineSoup)) line->SetSoup(SoupWantId);
  // The first group is shown while the size, firmness, topping and flavour wishes still hold the
  // last visit's values; only the soup wish is new by now.
  ShowOnlyStep(StepIndex);
  SizeWantId = Draw(0, 3);
  if (RecipeItem* line = RecipeLine(LineSize)) line->SetSize(SizeWantId);
  BoilWantId = Draw(0, 3);
  if (RecipeItem* line = RecipeLine(LineBoil)) line->SetBoil(BoilWantId);
  DrawToppings();
  DecorWantId = Draw(0, 4);
  if (RecipeItem* line = RecipeLine(LineFlavor)) line->SetFlavor(DecorWantId);
  CookLine(LineSoup);
  SeatCustomers();
}

void Brothery::DrawToppings() {
  std::vector<FieldType> candidates = BarRules::ToppingCandidates();
  Shuffle(candidates);
  const int count = static_cast<int>(candidates.size());
  // Up to four are taken from the front of the list, so a draw needs at least four candidates; a
  // shorter list is used whole.
  TopingAmount = count <= 3 ? count : Draw(2, 4);
  // The guided bowl replaces the drawn amount with a single fixed topping, which keeps
  // TopingAmount equal to the list's length.
  if (UserData::TutorialBarIndex < kGuidedUntilStep) {
    TopingAmount = 1;
    TopingWantListId = {FieldType::Gia};
  } else {
    // After the shuffle the front of the list is a random pick without repeats.
    TopingWantListId.assign(candidates.begin(), candidates.begin() + TopingAmount);
  }
  if (RecipeItem* line = RecipeLine(LineToping)) line->SetToping(ToppingLine(TopingWantListId));
}

void Brothery::SeatCustomers() {
  int look = 0;
  // No look is held from an earlier visit, so there is nothing to differ from, and the draw starts
  // at 7.
  if (customerIdx < TheCustomer::kFirstLook) {
    look = Draw(7, TheCustomer::kLastLook);
  } else {
    // Draws again until the look changes, which needs at least two looks in the range or the loop
    // would not end.
    do {
      look = Draw(TheCustomer::kFirstLook, TheCustomer::kLastLook);
    } while (look == customerIdx);
  }
  customerIdx = look;
  for (size_t i = 0; i < Customers.size(); ++i)
    if (TheCustomer* guest = Customers[i].Get()) guest->BarChangeModel(i == 0 ? look : -1);
}

// An index outside the list hides all the groups and shows none.
void Brothery::ShowOnlyStep(int index) {
  // Hidden first, so a step's clean-up runs before the next one starts.
  for (size_t i = 0; i < StepList.size(); ++i)
    if (static_cast<int>(i) != index && StepList[i]) StepList[i]->SetActive(false);
  if (index >= 0 && index < static_cast<int>(StepList.size()) && StepList[index])
    StepList[index]->SetActive(true);
}

RecipeItem* Brothery::RecipeLine(Line line) const {
  const auto i = static_cast<size_t>(line);
  return i < RecipeList.size() ? RecipeList[i].Get() : nullptr;
}

void Brothery::CookLine(Line line) {
  if (RecipeItem* item = RecipeLine(line)) item->Cooking();
}

void Brothery::DoneLine(Line line) {
  if (RecipeItem* item = RecipeLine(line)) item->Done();
}

void Brothery::NextStep() {
  ++StepIndex;
  ShowOnlyStep(StepIndex);
  // Seven steps share five card lines. Step 3, the drain, has no case, so the boil line stays in
  // its cooking state until step 4; step 6 leaves the flavour line as it is.
  switch (StepIndex) {
    case 1:
      DoneLine(LineSoup);
      CookLine(LineSize);
      break;
    case 2:
      DoneLine(LineSize);
      CookLine(LineBoil);
      break;
    case 4:
      DoneLine(LineBoil);
      CookLine(LineToping);
      break;
    case 5:
      DoneLine(LineToping);
      CookLine(LineFlavor);
      break;
    default:
      break;
  }
}

void Brothery::ShowRecipeUI(bool value) {
  if (RecipeUI) RecipeUI->SetActive(value);
}

void Brothery::ShowQuitBarPopup() {
  if (SEManager* se = SEManager::Instance()) {
    se->StopSE(AudioName::SE_DECOR);
    se->StopSE(AudioName::SWING);
  }
  if (quitBarPopupText) {
    AreaContext* ctx = AreaContext::Instance();
    quitBarPopupText->text = Texts::QuitBarQuestion.Format(AreaName(ctx->previousSceneType).Get());
    if (Define::IsJapanese()) quitBarPopupText->fontPath = ctx->japaneseFont;
  }
  if (quitBarPopup) quitBarPopup->SetActive(true);
  IsShowingQuitPopup = true;
}

void Brothery::OnButtonQuitBarClick() {
  if (SEManager* se = SEManager::Instance()) {
    // Everything is silenced before the click plays, or the click itself would be cut off.
    se->StopAllSE();
    se->PlaySE(Define::SE_BUTTON);
  }
  CloseRamen();
}

void Brothery::OnButtonClosePopupClick() {
  PlaySE(Define::SE_BUTTON);
  if (quitBarPopup) quitBarPopup->SetActive(false);
  IsShowingQuitPopup = false;
}

void Brothery::CloseRamen() {
  StepIndex = 0;
  if (quitBarPopup) quitBarPopup->SetActive(false);
  IsShowingQuitPopup = false;
  for (auto& step : StepList)
    if (step) step->SetActive(false);
  AreaContext* ctx = AreaContext::Instance();
  // Without an area context the steps and popup are still put away, but no quit is requested.
  if (!ctx) return;
  // Set before the event is raised, so its listeners already see it.
  ctx->IsFromCook = true;
  ctx->OnRequestQuitBar.Raise();
}
