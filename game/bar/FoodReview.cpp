#include "game/bar/FoodReview.h"

#include <array>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bar/BarRules.h"
#include "game/bar/Brothery.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"
#include "game/store/TheCustomer.h"

namespace {
// How many characters a UTF-8 text shows.
int Characters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void FoodReview::ShowReview() {
  PlaySE(AudioName::RESULT_TOTAL);
  for (auto& verdict : ResultList) nf::SetActive(verdict, false);
  nf::SetActive(coinGroup, false);
  gameObject().SetActive(true);
  Brothery* bar = Brothery::Instance();
  if (!bar) return;
  const std::array<int, 6> ratings = {bar->ReviewRateSoup,   bar->ReviewRateSize,
                                      bar->ReviewRateBoil,   bar->ReviewRateDrain,
                                      bar->ReviewRateToping, bar->ReviewRateDecor};
  for (size_t k = 0; k < StepEmotionList.size() && k < ratings.size(); ++k)
    if (nf::Sprite* face = StepEmotionList[k].Get()) {
      face->spriteName = "judge_face_" + std::to_string(ratings[k]);
      face->gameObject().SetActive(false);
    }
  result = BarRules::ReviewResult(bar->Score);
  coinGet = BarRules::ReviewCoins(bar->Score, UserData::GameLevel, result);
  nf::SetText(coinLabel, "+" + Define::ConvertCoinView(coinGet, 2));
  CenterCoinLabel();
  StartRoutine(ReviewSeq());
}

void FoodReview::CenterCoinLabel() {
  if (!coinLabel) return;
  coinLabel->transform().SetLocalPosition(nf::WithX(
      coinLabel->transform().localPosition(), BarRules::CoinLabelX(Characters(coinLabel->text))));
}

nf::Routine FoodReview::ReviewSeq() {
  co_await nf::Wait(0.5f);
  for (auto& face : StepEmotionList)
    if (face) face->gameObject().SetActive(true);
  const auto r = static_cast<size_t>(result);
  if (r < ResultList.size()) nf::SetActive(ResultList[r], true);
  if (r < ResultEffect.size()) nf::SetActive(ResultEffect[r], true);
  if (TheCustomer* guest = theCustomer.Get()) {
    if (result == 3)
      guest->Perfect();
    else if (result == 0)
      guest->NotGood();
    else
      guest->Good();
  }
  PlaySE(result >= 2 ? AudioName::SE_CLEAR : AudioName::ENERGY_LOSE);
  co_await nf::Wait(1.f);
  nf::SetActive(coinGroup, true);
  PlaySE(AudioName::GACHA);
}

void FoodReview::OnButtonGetClicked() {
  PlaySE(Define::SE_BUTTON);
  CoinLedger::Add(coinGet, CoinSource::Sale);
  for (auto& effect : ResultEffect) nf::SetActive(effect, false);
  gameObject().SetActive(false);
  if (theCustomer) theCustomer->SetAnim("idle");
  if (Brothery* bar = Brothery::Instance()) bar->CloseRamen();
}
