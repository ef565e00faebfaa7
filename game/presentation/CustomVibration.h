#pragma once
// Haptic requests of the game, honouring the player's vibration setting.
#include "game/core/EVibrationType.h"

class CustomVibration {
 public:
  // A haptic tick of `kind`. The device takes every kind, so `fallback` (to the standard
  // vibration where a kind is not supported) never applies.
  static void Do(EVibrationType kind, bool fallback = false);
  // The device's standard vibration.
  static void Vibrate();
};
