/*
 * Counts frames near a trigger and draws the remainder as a ring, where 40 frames left make 180
 * degrees.
 */
#include "game/storage/PopupCountdown.h"

#include "engine/ui/Sprite.h"

bool PopupCountdown::Tick(float distance) {
  if (distance < kNear) {
    // Stays true on every further near frame until Reset, so Approach stops ticking once uiStatus
    // is 1.
    if (--countDownShowPopup < 0) return true;
    Redraw();
  } else if (distance > kFar) {
    Reset();
  }
  return false;
}

bool PopupCountdown::Approach(float distance, int& uiStatus) {
  if (uiStatus != 1) return Tick(distance);
  if (distance > kFar) {
    uiStatus = 0;
    Reset();
  }
  return false;
}

void PopupCountdown::Reset() {
  countDownShowPopup = kFrames;
  Redraw();
}

void PopupCountdown::Redraw() {
  if (nf::Sprite* ring = popUpCircleFill.Get())
    ring->arcDegrees = static_cast<float>(countDownShowPopup) * 360.f / kFrames;
}
