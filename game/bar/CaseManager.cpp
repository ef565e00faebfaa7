/*
 * Slides a row of pages sideways by drag or arrow and settles on the page held in caseIndex.
 * Update follows the finger from press to release, and Release or an arrow handler picks the page.
 * Both then go through UpdateCase, which moves the case and brings the dots, arrows and boxes into
 * line with the page.
 */
#include "game/bar/CaseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/bar/BarTouch.h"
#include "game/bar/Brothery.h"
#include "game/bar/Step5.h"
#include "game/core/DelayMethod.h"
#include "game/presentation/AudioName.h"
#include "game/presentation/SEManager.h"

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kDragThreshold = 1.f;
constexpr float kDragClearSeconds = 0.2f;
constexpr float kArrowLockSeconds = 0.25f;
constexpr float kDimDot = 0.4f;
// Dot x positions by page count.
constexpr float kDots[3][3] = {{0.f, 0.f, 0.f}, {-0.15f, 0.15f, 0.f}, {-0.25f, 0.f, 0.25f}};
}  // namespace

void CaseManager::OnEnable() {
  FillCase();
  UpdateCase(true);
  nf::SetActive(arrowGroup, true);
}

void CaseManager::FillCase() {
  // The old pieces go first, so enabling the case again does not stack a second set on them.
  if (FruitGroup) scene().Destroy(*FruitGroup);
  FruitGroup = scene().Instantiate(kPiecesTemplate, &transform());
}

float CaseManager::LocalX() const { return transform().localPosition().x; }

nf::Vec3 CaseManager::TouchAtDepth() const {
  nf::Camera* camera = nf::Camera::main();
  if (!camera) return nf::Vec3(0.f);
  const nf::Ray ray = camera->ScreenPointToRay(nf::Touch::Position());
  // Subtracting the near plane treats the ray as starting there, while mZCoord is a depth from the
  // camera.
  return ray.origin + ray.direction * (mZCoord - camera->nearClipPlane);
}

void CaseManager::Update() {
  Brothery* bar = Brothery::Instance();
  const bool blocked =
      (bar && bar->IsShowingQuitPopup) || (step5Manger && step5Manger->IsSelectNguyenLieu);
  if (nf::Touch::Down()) {
    // Blocking is checked at the press alone, so a drag already under way goes on if a popup
    // opens.
    pressed_ = !blocked && BarTouch::NearestIs(gameObject());
    if (pressed_) {
      // A slide still running would pull the case against the finger.
      nf::Tween::KillAll(gameObject());
      nf::Camera* camera = nf::Camera::main();
      mZCoord = camera ? camera->WorldToScreenPoint(transform().position()).z : 0.f;
      // Keeps the gap between case and finger so the case does not jump at the press. TouchAtDepth
      // reads mZCoord, so the depth must be set first.
      mOffset = transform().position() - TouchAtDepth();
      firstX = LocalX();
    }
  }
  if (!pressed_) return;
  if (nf::Touch::Held()) {
    nf::Transform& t = transform();
    nf::Vec3 world = t.position();
    world.x = TouchAtDepth().x + mOffset.x;
    t.SetPosition(world);
    if (std::abs(LocalX() - firstX) > kDragThreshold) isDraging = true;
  }
  if (nf::Touch::Up()) {
    pressed_ = false;
    Release();
  }
}

void CaseManager::Release() {
  const float d = LocalX() - firstX;
  if (std::abs(d) < kDragThreshold) {
    UpdateCase(false);
    return;
  }
  int page = caseIndex;
  if (totalPage > 1) {
    // Later pages rest at more negative x, so a drag to the right goes back a page. From page 1, d
    // = 1.5 picks page 0 and d = -1.5 picks page 2 if there is one; at either end the case slides
    // back.
    if (d > kDragThreshold && caseIndex > 0) page = caseIndex - 1;
    if (d < -kDragThreshold && caseIndex < totalPage - 1) page = caseIndex + 1;
  }
  caseIndex = page;
  UpdateCase(false);
  PlaySE(AudioName::SE_TO_CUTTING_BOARD);
  DelayMethod(this, kDragClearSeconds, [this] { isDraging = false; });
}

void CaseManager::LockArrows() {
  isTouching = true;
  // The lock of 0.25 seconds outlasts the 0.2 second slide, so a second click cannot interrupt it.
  DelayMethod(this, kArrowLockSeconds, [this] { isTouching = false; });
}

void CaseManager::OnLeftArrowClick() {
  if (isTouching) return;
  LockArrows();
  if (caseIndex > 0) GoToPage(caseIndex - 1);
}

void CaseManager::OnRightArrowClick() {
  if (isTouching) return;
  LockArrows();
  // The first test stops at page 2, in line with the three pages UpdateCase can show.
  if (caseIndex <= 1 && caseIndex < totalPage - 1) GoToPage(caseIndex + 1);
}

void CaseManager::GoToPage(int page) {
  caseIndex = page;
  UpdateCase(false);
  PlaySE(AudioName::SE_TO_CUTTING_BOARD);
}

void CaseManager::UpdateCase(bool skipAnimation) {
  const nf::Vec3 rest(-kPageWidth * static_cast<float>(caseIndex), 0.f, 0.f);
  nf::Tween::KillAll(gameObject());
  if (skipAnimation)
    transform().SetLocalPosition(nf::Vec3(0.f));
  else
    nf::Tween::MoveLocal(gameObject(), rest, kSlideSeconds);
  // Held to 1 to 3 because it picks the row of kDots; a totalPage of 0 counts as one page.
  const int pages = std::max(1, std::min(totalPage, 3));
  for (int i = 0; i < static_cast<int>(DotList.size()); ++i) {
    nf::Sprite* dot = DotList[static_cast<size_t>(i)].Get();
    if (!dot) continue;
    dot->gameObject().SetActive(i < pages);
    // With two pages the dots sit at -0.15 and 0.15. The min keeps surplus dots, hidden above,
    // inside the row.
    dot->transform().SetLocalPosition(
        nf::WithX(dot->transform().localPosition(), kDots[pages - 1][std::min(i, 2)]));
    dot->color = nf::Color{1.f, 1.f, 1.f, i == caseIndex ? 1.f : kDimDot};
  }
  nf::SetActive(leftArrow, pages > 1 && caseIndex > 0);
  nf::SetActive(rightArrow, pages > 1 && caseIndex < pages - 1);
  for (int i = 0; i < static_cast<int>(BoxList.size()); ++i)
    nf::SetActive(BoxList[static_cast<size_t>(i)], i < pages);
}

void CaseManager::ResetInit() {
  // Routines and tweens stop first, so none of them can alter the state set below.
  StopAllRoutines();
  nf::Tween::KillAll(gameObject());
  isTouching = false;
  isDraging = false;
  pressed_ = false;
  firstX = 0.f;
  mZCoord = 0.f;
  caseIndex = 0;
  mOffset = nf::Vec3(0.f);
  UpdateCase(true);
  // Must follow UpdateCase, which puts the case at local zero and would bring it back into view.
  transform().SetPosition(kOutOfView);
  nf::SetActive(arrowGroup, false);
}
