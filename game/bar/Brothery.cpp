#include "game/bar/Brothery.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
// The area the quit question names; the bar itself counts as the shop.
const LocalText& AreaName(SceneType area) {
  const auto i = static_cast<size_t>(area);
  return Texts::AreaNames[i < Texts::AreaNames.size() ? i : static_cast<size_t>(SceneType::Store)];
}
}  // namespace

void Brothery::UpdateOrder() { IsShowingQuitPopup = false; }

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
  if (quitBarPopup) quitBarPopup->SetActive(false);
  IsShowingQuitPopup = false;
  AreaContext* ctx = AreaContext::Instance();
  if (!ctx) return;
  ctx->IsFromCook = true;
  ctx->OnRequestQuitBar.Raise();
}
