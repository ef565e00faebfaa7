#include "game/bar/Brothery.h"

#include <string>

#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
const char* AreaName(SceneType area) {
  switch (area) {
    case SceneType::Farm:
      return "农场";
    case SceneType::Ranch:
      return "牧场";
    case SceneType::Sea:
      return "海域";
    default:
      return "店铺";
  }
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
    if (Define::IsJapanese()) {
      quitBarPopupText->text = "本当に料理をやめますか？";
      quitBarPopupText->fontPath = ctx->japaneseFont;
    } else {
      quitBarPopupText->text =
          std::string("您想停止\n 烹饪进度并\n返回") + AreaName(ctx->previousSceneType) + "吗？";
    }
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
