/*
 * Lets one noodle portion be touched, sends it into the basket and scores the choice. Update polls
 * for a touch on this object; StartWorking sets the step's IsWorking flag, which turns away later
 * touches on portions sharing that step until it resets.
 */
#include "game/bar/VatMiTrenBan.h"

#include "engine/input/Input.h"
#include "engine/timing/Tween.h"
#include "game/bar/BarTouch.h"
#include "game/bar/Brothery.h"
#include "game/bar/Step2.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"

namespace {
const nf::Vec3 kIntoBasket(0.f, 3.f, 4.8f);
}  // namespace

void VatMiTrenBan::Awake() { initPosition = transform().localPosition(); }

void VatMiTrenBan::ResetOnBoard() {
  // Stops a jump still under way, which would move the portion off the board again.
  nf::Tween::KillAll(gameObject());
  transform().SetLocalScale(initScale);
  transform().SetLocalPosition(initPosition);
  nf::SetActive(vatMiShadow, false);
}

void VatMiTrenBan::Update() {
  if (nf::Touch::Down() && BarTouch::NearestIs(gameObject())) OnMouseDown();
}

void VatMiTrenBan::OnMouseDown() {
  Brothery* bar = Brothery::Instance();
  if (!bar || !stepManager || bar->IsShowingQuitPopup || stepManager->IsWorking) return;
  nf::Transform& t = transform();
  t.SetLocalPosition(nf::WithY(t.localPosition(), 3.f));
  // kIntoBasket is local to the parent, so it is turned into a world point when there is one.
  const nf::Vec3 target = t.parent() ? t.parent()->TransformPoint(kIntoBasket) : kIntoBasket;
  nf::Tween::Jump(gameObject(), target, 3.f, 1, 1.f);
  nf::SetActive(vatMiShadow, true);
  PlaySE(AudioName::SE_SELECT_VEGE);
  CustomVibration::Do(EVibrationType::VibrateLight_Pop);
  stepManager->StartWorking();
  const bool right = SupIndex == bar->SizeWantId;
  bar->Score += right ? 10 : 5;
  bar->ReviewRateSize = right ? 3 : 1;
}
