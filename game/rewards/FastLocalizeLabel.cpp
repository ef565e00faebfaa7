/*
 * Writes the chosen text into the label on the same object; the font is replaced for Japanese
 * only, and not restored here.
 */
#include "game/rewards/FastLocalizeLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"

void FastLocalizeLabel::OnEnable() {
  nf::Label* label = gameObject().GetComponent<nf::Label>();
  if (!label) return;
  label->text = text.Get();
  if (Define::IsJapanese())
    if (AreaContext* ctx = AreaContext::Instance()) label->fontPath = ctx->japaneseFont;
}
