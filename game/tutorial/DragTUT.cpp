/*
 * Sets the hand going once, on waking, in an endless linear loop.
 */
#include "game/tutorial/DragTUT.h"

#include "engine/timing/Tween.h"

void DragTUT::Awake() {
  nf::GameObject* hand = handObject.Get();
  if (!hand || PathList.empty()) return;
  std::vector<nf::Vec3> points;
  for (const auto& point : PathList)
    if (point) points.push_back(point->transform().position());
  if (points.empty()) return;
  // Each pass starts again from the first point.
  hand->transform().SetPosition(points.front());
  // The hand already stands on the first point, so the tween gets only the rest.
  points.erase(points.begin());
  nf::Tween::Path(*hand, points, kPassSeconds)
      ->SetEase(nf::Ease::Linear)
      ->SetLoops(-1, nf::LoopType::Restart);
}
