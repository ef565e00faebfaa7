#include "game/characters/WalkerGuidance.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// How deep a walker standing at `at` stands in the obstacles on the ground: the most any of them
// overlaps his feet, zero when he stands clear. Each obstacle is its box seen from above.
float Overlap(const std::vector<nf::Collider*>& obstacles, nf::Vec3 at) {
  float deepest = 0.f;
  for (const nf::Collider* c : obstacles) {
    const nf::Mat4 world = c->transform().localToWorld();
    const nf::Vec3 centre(world * nf::Vec4(c->center, 1.f));
    const nf::Vec3 half = c->LocalHalfExtents();
    // The box's own x and z, flattened, each as long as the box is scaled along it.
    const nf::Vec2 axisX(world[0].x, world[0].z), axisZ(world[2].x, world[2].z);
    const float lengthX = glm::length(axisX), lengthZ = glm::length(axisZ);
    if (lengthX < 1e-6f || lengthZ < 1e-6f) continue;
    const nf::Vec2 d(at.x - centre.x, at.z - centre.z);
    const nf::Vec2 q(std::abs(glm::dot(d, axisX / lengthX)) - half.x * lengthX,
                     std::abs(glm::dot(d, axisZ / lengthZ)) - half.z * lengthZ);
    const float outside = glm::length(glm::max(q, nf::Vec2(0.f)));
    const float inside = std::min(std::max(q.x, q.y), 0.f);
    deepest = std::max(deepest, kWalkerRadius - (outside + inside));
  }
  return deepest;
}

}  // namespace

void PointTutorialArrow(nf::GameObject* arrow, nf::GameObject* target) {
  if (!arrow || !target) return;
  arrow->SetActive(true);
  if (auto* hint = arrow->GetComponent<nf::HintMarker>()) hint->target = target;
  const nf::Vec3 goal = target->transform().position();
  nf::Transform& t = arrow->transform();
  t.LookAt(goal);
  // The arrow's model points backward along z: a negative scale stretches it toward the goal.
  t.SetLocalScale(nf::WithZ(t.localScale(), glm::distance(t.position(), goal) / -5.f));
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
  const nf::Vec3 from = body.position();
  const nf::Vec3 step = heading * dt * speed;
  const auto inArea = [&area](nf::Vec3 p) {
    p.x = std::clamp(p.x, area.minX, area.maxX);
    p.z = std::clamp(p.z, area.minZ, area.maxZ);
    return p;
  };
  const nf::Vec3 to = inArea(from + step);
  const auto obstacles = body.gameObject().scene().Service<nf::PhysicsWorld>().OverlapSphere(
      from, glm::length(step) + kWalkerRadius, Tag::Obstacle);
  if (obstacles.empty()) {
    body.SetPosition(to);
    return;
  }
  // As far as the step goes before the wall, then what is left of it along x or along z: the
  // wall takes away only what runs into it.
  const float before = Overlap(obstacles, from);
  const auto clear = [&](nf::Vec3 p) { return Overlap(obstacles, p) <= before + 1e-4f; };
  if (clear(to)) {
    body.SetPosition(to);
    return;
  }
  float reached = 0.f, blocked = 1.f;
  for (int i = 0; i < 6; ++i) {
    const float mid = (reached + blocked) * 0.5f;
    (clear(inArea(from + step * mid)) ? reached : blocked) = mid;
  }
  const nf::Vec3 at = inArea(from + step * reached);
  const nf::Vec3 rest = step * (1.f - reached);
  for (const nf::Vec3 tried :
       {inArea(at + nf::Vec3(rest.x, 0.f, 0.f)), inArea(at + nf::Vec3(0.f, 0.f, rest.z))})
    if (clear(tried)) {
      body.SetPosition(tried);
      return;
    }
  body.SetPosition(at);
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
