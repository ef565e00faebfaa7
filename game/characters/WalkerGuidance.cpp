#include "game/characters/WalkerGuidance.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"

void PointTutorialArrow(nf::GameObject* arrow, const nf::GameObject* target) {
  if (!arrow || !target) return;
  arrow->SetActive(true);
  const nf::Vec3 goal = target->transform().position();
  nf::Transform& t = arrow->transform();
  t.LookAt(goal);
  // The arrow's model points backward along z: a negative scale stretches it toward the goal.
  t.localScale.z = glm::distance(t.position(), goal) / -5.f;
}

bool TouchInTopBand(bool touched, float topFraction) {
  // Window rows grow downward: the top band lies above the `topFraction` line.
  const float height = static_cast<float>(nf::Screen::Height());
  return touched && height - nf::Touch::Position().y > topFraction * height;
}
