/*
 * Shows how full the bowl is by scaling noodles and soup, from 7 and 2.2 when fresh through two
 * smaller stages to hidden, and finds its toppings as tagged children. ResetToMi undoes the last
 * stage and destroys leftover pieces.
 */
#include "game/bar/ToMi.h"

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/timing/Tween.h"
#include "game/core/Tag.h"

namespace {
constexpr float kFallSeconds = 0.35f;
}  // namespace

void ToMi::Land(nf::GameObject& thing) {
  // The position must already be relative to the bowl. At (1, 1) a piece is 1.41 out and falls to
  // 1.18; at (1.2, 1.2) it is 1.7 out and falls to 0.
  const nf::Vec3 at = thing.transform().localPosition();
  const bool inBowl = glm::length(nf::Vec2(at.x, at.z)) < kInsideRadius;
  nf::Tween::MoveLocal(thing, nf::Vec3(at.x, inBowl ? kSoupTop + 0.05f : 0.f, at.z), kFallSeconds)
      ->SetEase(nf::Ease::InQuad);
}

std::vector<nf::GameObject*> ToMi::Toppings() const {
  std::vector<nf::GameObject*> out;
  for (nf::Transform* child : transform().children())
    if (child->gameObject().CompareTag(Tag::Fruit)) out.push_back(&child->gameObject());
  return out;
}

void ToMi::Stage(float noodles, float soup) {
  if (vatMi) vatMi->transform().SetLocalScale(nf::Vec3(noodles));
  if (nuocTrongTo) nuocTrongTo->transform().SetLocalScale(nf::Vec3(soup));
}

void ToMi::ResetToMi() {
  nf::SetActive(vatMi, true);
  nf::SetActive(nuocTrongTo, true);
  nf::SetActive(effect, true);
  Stage(7.f, 2.2f);
  for (nf::GameObject* piece : Toppings()) scene().Destroy(*piece);
}

void ToMi::EatStep1() { Stage(5.f, 2.f); }
void ToMi::EatStep2() { Stage(3.f, 1.5f); }

void ToMi::EatStep3() {
  nf::SetActive(vatMi, false);
  nf::SetActive(nuocTrongTo, false);
  nf::SetActive(effect, false);
}
