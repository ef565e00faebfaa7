#include "game/bar/RecipeItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/Texts.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;
}  // namespace

void RecipeItem::Awake() {
  nf::GameObject& line = gameObject();
  line.transform().SetLocalPosition(kRestPosition);
  tweenPosition = nf::Tween::MoveLocal(line, kCookingPosition, kSlideSeconds)
                      ->SetEase(nf::Ease::OutBack)
                      ->SetAutoKill(false);
  tweenPosition->Pause();
  tweenAlpha = nf::Tween::Fade(line, 0.f, kFadeSeconds)->SetAutoKill(false);
  tweenAlpha->Pause();
  if (!Define::IsJapanese()) return;
  if (AreaContext* ctx = AreaContext::Instance()) {
    for (nf::Label* label : {recipeTitle.Get(), recipeText.Get()})
      if (label) label->fontPath = ctx->japaneseFont;
  }
}

void RecipeItem::Set(const char* title, const char* text) {
  if (recipeTitle) recipeTitle->text = title;
  if (recipeText) recipeText->text = text;
}

void RecipeItem::SetSoup(int index) {
  Set(Texts::SoupTitle.Get(), Texts::SoupNames.at(static_cast<size_t>(index)).Get());
}
void RecipeItem::SetSize(int index) {
  Set(Texts::SizeTitle.Get(), Texts::SizeNames.at(static_cast<size_t>(index)).Get());
}
void RecipeItem::SetBoil(int index) {
  Set(Texts::BoilTitle.Get(), Texts::BoilNames.at(static_cast<size_t>(index)).Get());
}
void RecipeItem::SetFlavor(int index) {
  Set(Texts::FlavorTitle.Get(), Texts::FlavorNames.at(static_cast<size_t>(index)).Get());
}
void RecipeItem::SetToping(const std::string& text) {
  Set(Texts::ToppingTitle.Get(), text.c_str());
}

void RecipeItem::Cooking() {
  tweenPosition->PlayForward();
  PlaySE(AudioName::SE_BUTTON_2);
}

void RecipeItem::Done() { tweenAlpha->PlayForward(); }

void RecipeItem::Reset() {
  tweenPosition->Rewind();
  tweenAlpha->Rewind();
  if (mainFrame) mainFrame->SetAlpha(1.f);
  transform().SetLocalPosition(kRestPosition);
}
