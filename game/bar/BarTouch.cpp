/*
 * Casts the touch ray into the current scene and interprets what it hits. Hits casts afresh on
 * each call, while OnSurface works on a list the caller already holds.
 */
#include "game/bar/BarTouch.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/Tag.h"

std::vector<nf::RaycastHit> BarTouch::Hits() {
  nf::Camera* camera = nf::Camera::main();
  nf::Scene* scene = nf::Scene::Current();
  if (!camera || !scene) return {};
  return scene->Service<nf::PhysicsWorld>().RaycastAll(
      camera->ScreenPointToRay(nf::Touch::Position()));
}

std::optional<nf::Vec3> BarTouch::OnSurface(const std::vector<nf::RaycastHit>& hits) {
  std::optional<nf::Vec3> point;
  // Later matches overwrite earlier ones, so with hits sorted nearest first the farthest surface
  // point wins.
  for (const nf::RaycastHit& hit : hits)
    if (hit.collider->gameObject().CompareTag(Tag::DecorTag)) point = hit.point;
  return point;
}

bool BarTouch::NearestIs(const nf::GameObject& target) {
  const std::vector<nf::RaycastHit> hits = Hits();
  return !hits.empty() && &hits.front().collider->gameObject() == &target;
}

nf::Vec3 BarTouch::FlatDirection(nf::Vec3 from, nf::Vec3 to) {
  const nf::Vec3 d(to.x - from.x, 0.f, to.z - from.z);
  const float length = glm::length(d);
  // The test avoids dividing zero by zero. From (0, 5, 0) to (3, 9, 4) the result is (0.6, 0,
  // 0.8).
  return length > 0.f ? d / length : nf::Vec3(0.f);
}
