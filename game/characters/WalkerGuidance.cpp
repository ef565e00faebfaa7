#include "game/characters/WalkerGuidance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/HintMarker.h"
#include "game/core/Tag.h"

namespace {

float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

}  // namespace

void PointTutorialArrow(nf::GameObject* arrow, nf::GameObject* target) {
  if (!arrow || !target) return;
  arrow->SetActive(true);
  if (auto* hint = arrow->GetComponent<nf::HintMarker>()) hint->target = target;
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

nf::Vec3 GroundUnderTouch(nf::Scene& scene, const nf::Camera* camera, nf::Vec3 fallback) {
  if (!camera) return fallback;
  const nf::Ray ray = camera->ScreenPointToRay(nf::Touch::Position());
  nf::Vec3 p = fallback;
  for (const nf::RaycastHit& hit : scene.Service<nf::PhysicsWorld>().RaycastAll(ray))
    if (hit.collider && hit.collider->gameObject().CompareTag(Tag::Ground)) p = hit.point;
  return p;
}

std::optional<nf::Vec3> SwipeHeading(nf::Vec3 from, nf::Vec3 to) {
  if (glm::distance(to, from) > 0.01f) {
    const nf::Vec3 flat(to.x - from.x, 0.f, to.z - from.z);
    const float length = glm::length(flat);
    return length > 1e-6f ? flat / length : nf::Vec3(0.f);
  }
  return std::nullopt;
}

float EaseSpeed(float speed, float target, float rate, float dt) {
  return glm::mix(speed, target, Clamp01(dt * rate));
}

void WalkAlong(nf::Transform& body, nf::Vec3 heading, float& speed, float topSpeed, float accel,
               const WalkArea& area, float dt) {
  speed = EaseSpeed(speed, topSpeed, accel, dt);
  nf::Vec3 to = body.position() + heading * dt * speed;
  to.x = std::clamp(to.x, area.minX, area.maxX);
  to.z = std::clamp(to.z, area.minZ, area.maxZ);
  body.SetPosition(to);
}

void FaceWalk(nf::Transform& facing, nf::Vec3 heading, float rate, float dt) {
  nf::Vec3 forward = facing.forward();
  // Straight behind, the blend would stay on the line and never turn him: lean off it.
  if (glm::dot(forward, heading) < -0.999f)
    forward = glm::normalize(forward + facing.right() * 0.01f);
  const nf::Vec3 turned = forward + (heading - forward) * Clamp01(dt * rate);
  if (glm::length(nf::Vec3(turned.x, 0, turned.z)) > 1e-6f)
    facing.SetRotation(glm::angleAxis(std::atan2(turned.x, turned.z), nf::Vec3(0, 1, 0)));
}
