/*
 * Flips the mute flag on a click; the option counts as active while unmuted.
 */
#include "game/flow/TitleButtonBGM.h"

#include "game/core/UserData.h"

void TitleButtonBGM::OnClick() {
  UserData::IsMuteBGM = !UserData::IsMuteBGM;
  ButtonAssistant::OnClick();
  Refresh();
}

bool TitleButtonBGM::IsOptionActive() const { return !UserData::IsMuteBGM; }
