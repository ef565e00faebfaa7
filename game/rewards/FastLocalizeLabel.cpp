#include "game/rewards/FastLocalizeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Define.h"
#include "game/flow/GameManager.h"

void FastLocalizeLabel::OnEnable() {
  nf::Label* label = gameObject().GetComponent<nf::Label>();
  if (!label) return;
  if (Define::IsJapanese()) {
    label->text = japanese;
    if (GameManager* gm = GameManager::Instance()) label->fontPath = gm->japaneseFont;
  } else {
    label->text = other;
  }
}
