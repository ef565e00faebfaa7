/*
 * Runs the delivery loop that the area cars share. CarSequence asks CheckNeedMoving for a batch
 * and, if there is one, drives out, has GiaoChoCuaHang move it from barn to store, and drives back
 * in. Goods stay in the barn counts until that handover, so a load is a plan rather than a
 * reservation.
 */
#include "game/delivery/DeliveryCar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Goods.h"
#include "game/core/UserData.h"

DeliveryCar::DeliveryCar(SavedValue<int32_t>& barnLevel, std::vector<Cargo> cargo)
    : barnLevel_(barnLevel), cargo_(std::move(cargo)) {}

void DeliveryCar::Awake() {
  UserData::OnUpdateGameLevel.Subscribe(this, &DeliveryCar::UpdateGameLevel);
  UpdateGameLevel(UserData::GameLevel);
}

void DeliveryCar::OnEnable() {
  // A car switched off with its area starts a fresh trip from its stop when it comes back.
  transform().SetLocalPosition(centerPos);
  StartRoutine(CarSequence());
}

void DeliveryCar::OnDestroy() {
  UserData::OnUpdateGameLevel.Unsubscribe(this, &DeliveryCar::UpdateGameLevel);
}

void DeliveryCar::UpdateGameLevel(int level) {
  // Seconds between trips, or between checks of an empty barn: at level 10 it is 3.5 - 1.0 = 2.5.
  waitingTime = 3.5f - 0.1f * static_cast<float>(level);
}

void DeliveryCar::CheckNeedMoving() {
  const int32_t b = barnLevel_;
  const int32_t g = UserData::GameLevel;
  NeedMoving = false;
  for (Cargo& c : cargo_) {
    // With barn level 2, game level 3 and r = 1, noodles want 8 + 3 + 15 + 5 = 31 and other kinds
    // 6 + 6 + 5 + 5 = 22; a barn holding 12 cuts either to 12.
    const int32_t r = nf::Random::Range(0, 5);
    // Noodles load more than the other goods.
    const int32_t wanted =
        c.kind == FieldType::VatMi ? 4 * b + g + 15 + 5 * r : 3 * b + 2 * g + 5 + 5 * r;
    c.load = std::min(wanted, std::max(0, static_cast<int32_t>(*Goods::Of(c.kind).barn)));
    NeedMoving = NeedMoving || c.load > 0;
  }
}

void DeliveryCar::GiaoChoCuaHang() {
  for (Cargo& c : cargo_) {
    const Good& good = Goods::Of(c.kind);
    // The barn may have sold some meanwhile (a vendor): only what is still there moves.
    const int32_t moved = std::clamp(static_cast<int32_t>(*good.barn), 0, c.load);
    if (moved > 0) {
      *good.barn -= moved;
      *good.store += moved;
    }
    c.load = 0;
  }
}

void DeliveryCar::PlayCrates(bool forward) {
  for (const nf::TweenRef& crate : BoxList) {
    if (!crate) continue;
    if (forward)
      crate->PlayForward();
    else
      crate->PlayBackwards();
  }
}

nf::Routine DeliveryCar::CarSequence() {
  while (true) {
    CheckNeedMoving();
    if (!NeedMoving) {
      co_await nf::Wait(waitingTime);
      continue;
    }
    PlayCrates(true);
    co_await nf::Wait(1.5f);
    // The 2 s drive gets a 2.5 s wait, so the car has stopped before the crates vanish.
    nf::Tween::MoveLocal(gameObject(), outPos, 2.f)->SetEase(movingOutCurve);
    co_await nf::Wait(2.5f);
    PlayCrates(false);
    GiaoChoCuaHang();
    co_await nf::Wait(1.f);
    nf::Tween::MoveLocal(gameObject(), outPos2, 1.f)->SetEase(movingOutCurve);
    co_await nf::Wait(1.f);
    transform().SetLocalPosition(inPos);
    nf::Tween::MoveLocal(gameObject(), centerPos, 2.f)->SetEase(movingInCurve);
    // Counts from the start of the 2 s drive back, not from its end.
    co_await nf::Wait(waitingTime);
  }
}
