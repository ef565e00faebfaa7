/*
 * Reads the player's setting at each request before passing it to the device's haptics; a refused
 * tick is logged, a refused plain vibration is not.
 */
#include "game/presentation/CustomVibration.h"

#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "game/core/UserData.h"

namespace {
const char* KindName(EVibrationType kind) {
  switch (kind) {
    case EVibrationType::VibrateSuperLight_Peek:
      return "VibrateSuperLight_Peek";
    case EVibrationType::VibrateLight_Pop:
      return "VibrateLight_Pop";
    case EVibrationType::VibrateLightLong_Cancelled:
      return "VibrateLightLong_Cancelled";
    case EVibrationType::Success:
      return "Success";
    case EVibrationType::Failed:
      return "Failed";
  }
  // Reached only by a value outside the listed kinds. The switch has no default, so a compiler can
  // warn when a new kind lacks a name.
  return "";
}
}  // namespace

void CustomVibration::Do(EVibrationType kind, bool /*fallback*/) {
  if (!UserData::IsVibrate.Get()) {
    nf::Log::Write("NO VIBRATE !!!");
    return;
  }
  nf::Haptics::Do(static_cast<int>(kind), KindName(kind));
}

void CustomVibration::Vibrate() {
  if (UserData::IsVibrate.Get()) nf::Haptics::Vibrate();
}
