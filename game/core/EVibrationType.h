#pragma once
// The haptic patterns the game asks for.
#include <cstdint>

enum class EVibrationType : int32_t {
  VibrateSuperLight_Peek = 0,
  VibrateLight_Pop = 1,
  VibrateLightLong_Cancelled = 2,
  Success = 3,
  Failed = 4,
};
