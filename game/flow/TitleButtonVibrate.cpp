/*
 * Flips the stored vibration setting, then runs the shared click and picks the sprite from the new
 * value.
 */
#include "game/flow/TitleButtonVibrate.h"

#include "game/core/UserData.h"
#include "game/presentation/CustomVibration.h"

void TitleButtonVibrate::OnClick() {
  UserData::IsVibrate = !UserData::IsVibrate.Get();
  if (UserData::IsVibrate.Get()) CustomVibration::Vibrate();
  ButtonAssistant::OnClick();
  Refresh();
}

bool TitleButtonVibrate::IsOptionActive() const { return UserData::IsVibrate.Get(); }
