#include "game/bar/NoiSup.h"

#include "engine/input/Input.h"
#include "game/bar/BarTouch.h"
#include "game/bar/Brothery.h"
#include "game/bar/Step1.h"
#include "game/presentation/CustomVibration.h"

namespace {
// The ladle dips a little beside the pot's centre.
const nf::Vec3 kLadleOffset(0.2f, 0.f, 0.f);
}  // namespace

void NoiSup::Update() {
  if (nf::Touch::Down() && BarTouch::NearestIs(gameObject())) OnMouseDown();
}

void NoiSup::OnMouseDown() {
  Brothery* bar = Brothery::Instance();
  if (!bar || !stepManager || bar->IsShowingQuitPopup || stepManager->IsWorking) return;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
  stepManager->StartWorking(SupIndex, transform().localPosition() + kLadleOffset);
  const bool right = SupIndex == bar->SoupWantId;
  bar->Score += right ? 10 : 5;
  bar->ReviewRateSoup = right ? 3 : 1;
}
