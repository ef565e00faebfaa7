/*
 * Flips the battery saver flag on a click and applies it at once; Apply also runs at launch to
 * restore the choice.
 */
#include "game/flow/TitleButtonBatterySaver.h"

#include "engine/core/Time.h"
#include "game/core/UserData.h"

void TitleButtonBatterySaver::OnClick() {
  UserData::IsBatterySaver = !UserData::IsBatterySaver;
  Apply();
  ButtonAssistant::OnClick();
  Refresh();
}

void TitleButtonBatterySaver::Apply() {
  nf::Time::SetIdleDrawRate(UserData::IsBatterySaver ? kIdleDrawRate : 0);
}

bool TitleButtonBatterySaver::IsOptionActive() const { return UserData::IsBatterySaver; }
