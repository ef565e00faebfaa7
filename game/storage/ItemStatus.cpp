/*
 * Runs a gauge through one timed routine: CountDown sets the look and starts Run, which pops the
 * gauge in, drains it, pops it out and switches it off. The pop-in counts towards the duration and
 * the pop-out comes after it.
 */
#include "game/storage/ItemStatus.h"

#include <algorithm>

#include "engine/ui/Sprite.h"
#include "game/core/Define.h"

void ItemStatus::Awake() {
  if (tweenScale) return;
  // Read before the scale is zeroed, since it is the size the pop grows to.
  const nf::Vec3 size = transform().localScale();
  transform().SetLocalScale(nf::Vec3(0.f));
  tweenScale = nf::Tween::Scale(gameObject(), size, kPop)->SetEase(nf::Ease::OutBack);
  tweenScale->SetAutoKill(false);
  tweenScale->Rewind();
}

void ItemStatus::CountDown(float duration, int type) {
  const bool first = type == 0;
  if (nf::Sprite* look = icon.Get()) {
    look->spriteName = first ? "gauge_item_icon_1" : "gauge_item_icon_2";
    look->SetNativeSize();
  }
  if (nf::Sprite* fill = fillSprite.Get()) {
    fill->color = Define::HexToColor(first ? "FFA21F" : "F95448");
    fill->fillAmount = 1.f;
  }
  gameObject().SetActive(true);
  // An earlier run left going would switch the gauge off in the middle of the new countdown.
  StopAllRoutines();
  StartRoutine(Run(duration));
}

nf::Routine ItemStatus::Run(float duration) {
  const float t = tweenScale ? tweenScale->Duration() : 0.f;
  if (tweenScale) tweenScale->Restart();
  co_await nf::Wait(t);
  // For a duration of 2 and a pop of 0.25 the drain takes 1.75 seconds; a duration shorter than
  // the pop drains at once.
  const float drain = std::max(duration - t, 0.f);
  if (nf::Sprite* fill = fillSprite.Get())
    nf::Tween::Fill(fill->gameObject(), 0.f, drain)->SetEase(nf::Ease::Linear);
  co_await nf::Wait(drain);
  if (tweenScale) tweenScale->PlayBackwards();
  co_await nf::Wait(t);
  gameObject().SetActive(false);
}

void ItemStatus::ForceStop() {
  StopAllRoutines();
  if (tweenScale) tweenScale->PlayBackwards();
}
