/*
 * Each frame Update chooses a goal, the patrol point or the chased thief, walks toward it along
 * the street route with eased speed, and then catches thieves within reach. NextPos renews the
 * street snapshot together with the patrol point, and StopChase returns to patrol through it.
 * Position is read and written through Body(), which is the rigid body's transform when there is
 * one.
 */
#include "game/store/TheSecurity.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Animator.h"
#include "game/characters/WalkerGuidance.h"
#include "game/core/Tag.h"
#include "game/store/TheStore.h"
#include "game/store/TheThief.h"

nf::Transform& TheSecurity::Body() const { return rig ? rig->transform() : transform(); }

void TheSecurity::OnEnable() {
  // Cleared so that SetAnim sends the walk trigger even if walk was the last animation before he
  // was disabled.
  lastAnim.clear();
  SetAnim("walk");
  wasFocusTarget = false;
  increaseSpeed = 0.f;
  lasPosition = Body().position();
  NextPos();
}

void TheSecurity::SetAnim(const std::string& anim) {
  if (anim == lastAnim) return;
  lastAnim = anim;
  if (Animator* a = animator.Get()) a->SetTrigger(anim);
}

void TheSecurity::NextPos() {
  const TheStore* ninth = theStoreNumber9.Get();
  const bool far = ninth && ninth->isUnlocked;
  // Points lie on a grid of 2 units: x runs from -40 to -26 once the ninth stall is bought and
  // from -48 to -26 before, while z runs from -73 to -45.
  const float x = far ? -40.f + 2.f * static_cast<float>(nf::Random::Range(0, 8))
                      : -48.f + 2.f * static_cast<float>(nf::Random::Range(0, 12));
  const float z = -73.f + 2.f * static_cast<float>(nf::Random::Range(0, 15));
  // Taken before the point is cleared, because ClearOf tests against these stalls.
  street_ = StreetRoute::Of(scene(), Body().position());
  targetWalkAroudWhenFree = street_.ClearOf(nf::Vec3(x, kY, z));
}

// Null for an index outside the list or a thief that no longer exists; Update then gives up the
// chase.
TheThief* TheSecurity::Target() const {
  if (targetIndex < 0 || targetIndex >= static_cast<int>(ThiefListFollow.size())) return nullptr;
  return ThiefListFollow[static_cast<size_t>(targetIndex)].Get();
}

void TheSecurity::StopChase() {
  wasFocusTarget = false;
  SetAnim("walk");
  NextPos();
}

void TheSecurity::Update() {
  nf::Transform& body = Body();
  // Every tenth frame he looks down the street for a thief on his beat.
  if (!wasFocusTarget && nf::Time::frameCount() % 10 == 0) {
    // The scan runs to the end, so with several thieves out the last one in the list is chased.
    for (size_t i = 0; i < ThiefListFollow.size(); ++i) {
      const TheThief* thief = ThiefListFollow[i].Get();
      if (thief && thief->IsOut() && !thief->hitPlayerOne &&
          thief->transform().position().x <= kBeatEndX) {
        wasFocusTarget = true;
        targetIndex = static_cast<int>(i);
      }
    }
    if (wasFocusTarget) SetAnim("run");
  }
  float speed = kPatrolSpeed;
  if (!wasFocusTarget) {
    targetPos = targetWalkAroudWhenFree;
    if (glm::distance(body.position(), targetPos) < kArrived) NextPos();
  } else {
    const TheThief* thief = Target();
    if (!thief || !thief->IsOut()) {
      StopChase();
      targetPos = targetWalkAroudWhenFree;
    } else {
      targetPos = thief->transform().position();
      // Ending the chase here leaves targetPos on the thief for this frame; the new patrol point
      // takes over in the next one.
      if (glm::distance(body.position(), targetPos) < kOnThief || targetPos.x > kBeatEndX)
        StopChase();
      speed = kChaseSpeed;
    }
  }
  const float dt = nf::Time::deltaTime();
  nf::Vec3 way = follower_.Toward(street_.route, lasPosition, targetPos) - lasPosition;
  way.y = 0.f;
  // Without the length test, normalizing a zero vector would give an invalid direction and spoil
  // the position.
  direction = glm::length(way) > 1e-6f ? glm::normalize(way) : nf::Vec3(0.f);
  increaseSpeed = EaseSpeed(increaseSpeed, speed, kAccel, dt);
  body.SetPosition(body.position() + direction * dt * increaseSpeed);
  if (Animator* model = animator.Get(); model && direction != nf::Vec3(0.f))
    FaceWalk(model->transform(), direction, kTurn, dt);
  lasPosition = body.position();
  // Within reach he collars every thief.
  for (nf::Collider* zone : scene().Service<nf::PhysicsWorld>().OverlapSphere(
           body.position(), kCatchReach, Tag::ThiefTag)) {
    // The tagged collider may sit on a child of the thief, hence the search through its parents.
    auto* thief = zone->gameObject().GetComponentInParent<TheThief>();
    if (!thief) continue;
    // A catch ends the current chase whichever thief was caught, and it can happen on patrol too.
    wasFocusTarget = false;
    SetAnim("walk");
    thief->GetBackByPlayer();
    NextPos();
  }
}
