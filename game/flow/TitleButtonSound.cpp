/*
 * Flips the stored mute setting and then redraws the toggle, which shows the opposite of mute.
 */
#include "game/flow/TitleButtonSound.h"

#include "game/core/UserData.h"

void TitleButtonSound::OnClick() {
  UserData::IsMute = !UserData::IsMute.Get();
  ButtonAssistant::OnClick();
  Refresh();
}

bool TitleButtonSound::IsOptionActive() const { return !UserData::IsMute.Get(); }
