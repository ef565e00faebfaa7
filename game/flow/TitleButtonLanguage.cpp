#include "game/flow/TitleButtonLanguage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/device/Language.h"
#include "game/core/Define.h"
#include "game/core/UserData.h"

namespace {

struct Choice {
  const char* code;
  const char* name;  // as its readers write it
};
// Indexed by UserData::LanguageChoice minus one.
constexpr std::array<Choice, 3> kChoices{{{"zh", "中文"}, {"ja", "日本語"}, {"en", "English"}}};

// The set the texts on screen were built in, as a choice.
int32_t Shown() { return Define::IsEnglish() ? 3 : Define::IsJapanese() ? 2 : 1; }

int32_t Chosen() {
  const int32_t c = UserData::LanguageChoice;
  return c == 0 ? Shown() : c;
}

}  // namespace

void TitleButtonLanguage::Apply() {
  const int32_t c = UserData::LanguageChoice;
  nf::Language::Prefer(c == 0 ? "" : kChoices[static_cast<size_t>(c - 1)].code);
}

void TitleButtonLanguage::OnClick() {
  UserData::LanguageChoice = Chosen() % static_cast<int32_t>(kChoices.size()) + 1;
  ButtonAssistant::OnClick();
  Refresh();
}

void TitleButtonLanguage::Refresh() {
  if (nf::Label* l = caption.Get()) l->text = kChoices[static_cast<size_t>(Chosen() - 1)].name;
  // Under --lang the command line keeps its language, whatever is chosen.
  if (nf::GameObject* n = notice.Get())
    n->SetActive(Chosen() != Shown() && !nf::Language::HasOverride());
}
