/*
 * Turns one touch into picking, dragging and dropping a topping. TouchDown notes a candidate
 * piece, TouchHeld picks it up once the press has lasted longer than kHoldSeconds, and TouchUp
 * measures where it was let go and tells the piece to stay or go back. While the case itself is
 * being dragged, Update skips all of this. FingerTut loops beside it until EndGuidance moves the
 * tutorial index on, and the Done button hands the bowl over to step6.
 */
#include "game/bar/Step5.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/bar/BarLook.h"
#include "game/bar/BarTouch.h"
#include "game/bar/Brothery.h"
#include "game/bar/CaseManager.h"
#include "game/bar/NguyenLieu.h"
#include "game/bar/ToMi.h"
#include "game/core/Define.h"
#include "game/core/Tag.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/CustomVibration.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr int kTutorialStep = 3;
const nf::Vec3 kBowlHere(0.f, 0.56f, 8.25f);
const nf::Vec3 kBowlAtDecor(0.f, 0.94f, -1.64f);
constexpr float kBowlAtDecorScale = 1.2f;
// The held piece hangs a little above the finger on screen.
const nf::Vec3 kHeldOffset(0.f, 0.f, 0.5f);
}  // namespace

void Step5::OnEnable() {
  IsSelectNguyenLieu = false;
  nf::SetActive(buttonDone, true);
  if (ToMi* bowl = tomiParrent.Get()) {
    BarLook::PlaceUnder(bowl->gameObject(), gameObject(), kBowlHere, 1.f);
    bowl->ResetToMi();
  }
  if (Brothery* bar = Brothery::Instance()) bar->ShowRecipeUI(true);
  nf::SetActive(HandTutorial, UserData::TutorialBarIndex == kTutorialStep);
  StartRoutine(FingerTut());
}

void Step5::OnDisable() {
  nf::SetActive(buttonDone, false);
  if (caseManager) caseManager->ResetInit();
}

// One round takes 2.1 s (0.3, 0.5 and 1.3). The index is tested only between rounds, so a round in
// progress still finishes and rewinds its tweens after guidance ends. The finger is shown only
// while the case rests at index 0.
nf::Routine Step5::FingerTut() {
  while (UserData::TutorialBarIndex == kTutorialStep) {
    const bool caseStill = caseManager && !caseManager->isDraging && caseManager->caseIndex == 0;
    if (caseStill) nf::SetActive(handSprite, true);
    co_await nf::Wait(0.3f);
    for (auto& t : {handHoldTween, handHoldScale})
      if (t) t->PlayForward();
    co_await nf::Wait(0.5f);
    if (handParrentMove) handParrentMove->PlayForward();
    co_await nf::Wait(1.3f);
    nf::SetActive(handSprite, false);
    RewindFinger();
  }
}

void Step5::RewindFinger() {
  for (auto& t : {handParrentMove, handHoldTween, handHoldScale})
    if (t) t->Rewind();
}

// Moves the index only from this step's own value, so calling it on both the pick and Done
// advances it once.
void Step5::EndGuidance() {
  if (UserData::TutorialBarIndex != kTutorialStep) return;
  UserData::TutorialBarIndex = kTutorialStep + 1;
  nf::SetActive(HandTutorial, false);
}

void Step5::Update() {
  if (caseManager && caseManager->isDraging) {
    nf::SetActive(handSprite, false);
    return;
  }
  Brothery* bar = Brothery::Instance();
  if (bar && bar->IsShowingQuitPopup) return;
  if (nf::Touch::Down()) TouchDown();
  if (nf::Touch::Held()) TouchHeld();
  if (nf::Touch::Up()) TouchUp();
}

void Step5::TouchDown() {
  nguyenLieuSelect = nullptr;
  const auto hits = BarTouch::Hits();
  if (auto p = BarTouch::OnSurface(hits)) lastTouch = *p;
  for (const nf::RaycastHit& hit : hits) {
    nf::GameObject& obj = hit.collider->gameObject();
    if (!obj.CompareTag(Tag::Fruit)) continue;
    if (NguyenLieu* piece = obj.GetComponent<NguyenLieu>()) {
      nguyenLieuSelect = piece;
      selectTime = 0.f;
    }
  }
}

void Step5::TouchHeld() {
  const float dt = nf::Time::deltaTime();
  if (nguyenLieuSelect) {
    selectTime += dt;
    // Returning here leaves lastTouch at the press point until the piece is picked.
    if (selectTime <= kHoldSeconds) return;
    if (!IsSelectNguyenLieu) {
      IsSelectNguyenLieu = true;
      PlaySE(AudioName::SE_SELECT_VEGE);
      CustomVibration::Do(EVibrationType::VibrateLight_Pop);
      EndGuidance();
    }
  }
  const nf::Vec3 p = BarTouch::OnSurface(BarTouch::Hits()).value_or(nf::Vec3(0.f));
  direction = BarTouch::FlatDirection(lastTouch, p);
  if (NguyenLieu* piece = nguyenLieuSelect.Get()) {
    // Closes a share of the gap to 4: at dt 0.05 half of it, so 0, 2, 3. The cap at 1 prevents
    // overshoot on frames longer than 0.1 s.
    increaseSpeed += (4.f - increaseSpeed) * std::min(1.f, dt * 10.f);
    piece->transform().SetPosition(p + kHeldOffset);
  }
  lastTouch = p;
}

void Step5::TouchUp() {
  increaseSpeed = 0.f;
  direction = nf::Vec3(0.f);
  NguyenLieu* piece = nguyenLieuSelect.Get();
  nguyenLieuSelect = nullptr;
  // A press too short to pick the piece ends here, leaving it where it was.
  if (!piece || !IsSelectNguyenLieu) return;
  if (ToMi* bowl = tomiParrent.Get()) {
    // Under the bowl, local x and z are distances from its axis: (0.9, 1.2) is 1.5 out and lands,
    // (1.2, 1.2) is 1.7 out and goes back.
    piece->transform().SetParent(&bowl->transform(), true);
    const nf::Vec3 local = piece->transform().localPosition();
    if (glm::length(nf::Vec2(local.x, local.z)) < ToMi::kInsideRadius)
      piece->UnSelectRightPlace();
    else
      piece->UnSelectPutBack();
  }
  IsSelectNguyenLieu = false;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
}

void Step5::OnButtonNguyenLieuDone() {
  PlaySE(Define::SE_BUTTON);
  nf::SetActive(buttonDone, false);
  if (ToMi* bowl = tomiParrent.Get()) {
    if (step6) BarLook::PlaceUnder(bowl->gameObject(), *step6, kBowlAtDecor, kBowlAtDecorScale);
  }
  if (caseManager) caseManager->ResetInit();
  EndGuidance();
  if (Brothery* bar = Brothery::Instance()) bar->NextStep();
}
