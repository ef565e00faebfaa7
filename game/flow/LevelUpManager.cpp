#include "game/flow/LevelUpManager.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/AreaContext.h"
#include "game/core/CoinLedger.h"
#include "game/core/Define.h"
#include "game/core/DelayMethod.h"
#include "game/core/Texts.h"
#include "game/core/UserData.h"
#include "game/presentation/SEManager.h"

namespace {

constexpr int32_t kMaxLevel = 14;
constexpr int32_t kStage10 = 10;
constexpr float kTitleY = 90.f;
constexpr float kMaxTitleY = 40.f, kMaxBonusY = -50.f;
// The first popup waits longer, so a player new to it reads it before collecting.
constexpr float kFirstButtonDelay = 2.f, kButtonDelay = 0.5f;

void SetX(nf::Label& label, float x) {
  nf::RectTransform& rt = nf::RectTransform::Of(label.gameObject());
  rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
}

void SetY(nf::Label& label, float y) {
  nf::RectTransform& rt = nf::RectTransform::Of(label.gameObject());
  rt.SetAnchoredPosition({rt.anchoredPosition().x, y});
}

// Keeps "+", the digits and the coin beside them centred as the text grows.
float BonusLabelX(size_t characters) {
  if (characters <= 3) return 0.f;
  if (characters >= 8) return -55.f;
  return -10.f * static_cast<float>(characters - 3);
}

void ShowButton(const nf::Handle<nf::GameObject>& button) {
  if (button) button->SetActive(true);
}

}  // namespace

int32_t LevelUpManager::BonusOf(int32_t level) {
  if (level >= kMaxLevel) return MaxLevelBonus;
  // Level 1 and below never rise into a popup; the first entry keeps a stray call in range.
  return Define::UNLOCK_NEW_STALL_PRICE[static_cast<size_t>(std::max(level - 1, 0))] / 10;
}

void LevelUpManager::ShowPopup() {
  const int32_t level = UserData::GameLevel;
  // Hidden until its delay has passed each time, so no tap collects before the popup is read.
  if (buttonGet) buttonGet->SetActive(false);

  bonusCoin = BonusOf(level);
  if (bonusCoinLabel) {
    bonusCoinLabel->text = "+" + Define::ConvertCoinView(bonusCoin, 2);
    SetX(*bonusCoinLabel, BonusLabelX(bonusCoinLabel->text.size()));
  }
  if (textLevelUp) SetY(*textLevelUp, kTitleY);

  ShowIcon(level);
  if (level == 2) {
    DelayMethod(this, kFirstButtonDelay, ShowButton, buttonGet);
    return;
  }
  if (level == kMaxLevel) ShowMaxLevelTitle();
  DelayMethod(this, kButtonDelay, ShowButton, buttonGet);
}

void LevelUpManager::ShowIcon(int32_t level) {
  if (level == kStage10) {
    if (iconStage10) iconStage10->SetActive(true);
    if (newVegetableIcon) newVegetableIcon->gameObject().SetActive(false);
    return;
  }
  if (iconStage10) iconStage10->SetActive(false);
  if (!newVegetableIcon) return;
  const auto index = static_cast<size_t>(level - 2);
  // Outside the table, or at an empty entry, there is no picture to show.
  const bool known = level >= 2 && index < SpriteNameList.size() && !SpriteNameList[index].empty();
  newVegetableIcon->gameObject().SetActive(known);
  if (!known) return;
  newVegetableIcon->spriteName = SpriteNameList[index];
  newVegetableIcon->transform().SetLocalRotation(
      glm::angleAxis(glm::radians(RotateList[index]), nf::Vec3(0.f, 0.f, 1.f)));
}

void LevelUpManager::ShowMaxLevelTitle() {
  if (fastLocalizeLabel) fastLocalizeLabel->SetEnabled(false);
  if (textLevelUp) {
    if (Define::IsJapanese()) {
      textLevelUp->text = Texts::MaxLevelTitle.japanese;
      if (AreaContext* ctx = AreaContext::Instance()) textLevelUp->fontPath = ctx->japaneseFont;
      textLevelUp->fontSize = 40.f;
    } else {
      textLevelUp->text = Texts::MaxLevelTitle.Default();
      textLevelUp->fontSize = 36.f;
    }
    textLevelUp->FitToText();
    textLevelUp->color = Define::HexToColor("FF8C00");
    SetY(*textLevelUp, kMaxTitleY);
  }
  if (bonusCoinLabel) SetY(*bonusCoinLabel, kMaxBonusY);
  if (iconStage10) iconStage10->SetActive(false);
  if (newVegetableIcon) newVegetableIcon->gameObject().SetActive(false);
}

void LevelUpManager::OnButtonCloseClicked() {
  PlaySE(Define::SE_BUTTON);
  CoinLedger::Add(bonusCoin, CoinSource::Reward);
  if (AreaContext* ctx = AreaContext::Instance()) ctx->isShowingLevelUpPopUp = false;
  gameObject().SetActive(false);
}
