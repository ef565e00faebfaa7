#pragma once
// Stand still near a trigger to open its popup: a ring empties over 80 frames spent within 1.5
// units, and walking more than 2 units away fills it again. Between the two nothing changes,
// so a farmer hovering at the edge neither gains nor loses. Frames, not seconds, by design: the
// popup opens on the 81st frame near the trigger.
#include "engine/core/Handle.h"

namespace nf {
class Sprite;
}

class PopupCountdown {
 public:
  static constexpr int kFrames = 80;
  static constexpr float kNear = 1.5f;
  static constexpr float kFar = 2.f;

  int countDownShowPopup = kFrames;
  nf::Handle<nf::Sprite> popUpCircleFill;

  // One frame at `distance` from the trigger; true on the frame the popup should open.
  bool Tick(float distance);
  // Tick for a trigger whose popup, once opened, sets `uiStatus` to 1: until then one Tick;
  // after it, walking past kFar clears it and refills the ring.
  bool Approach(float distance, int& uiStatus);
  // Back to a full ring.
  void Reset();
  void Redraw();
};
