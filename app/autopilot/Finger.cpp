#include "app/autopilot/Finger.h"

#include <cmath>

#include "engine/app/HintFollower.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace nf {
namespace {

// A thumb rests in the lower middle of the screen, clear of the buttons along the edges, and
// strokes stay inside a box round it.
Vec2 Thumb() { return Vec2(Screen::Width() * 0.5f, Screen::Height() * 0.625f); }
constexpr float kStroke = 24.f, kBox = 110.f;
// A stroke is made when the wanted way turns this far (cosine) from the last stroke's.
constexpr float kTurn = 0.985f;

}  // namespace

void Finger::Queue(TouchEvent::Type type, Vec2 at) {
  at_ = at;
  scene_.Service<Input>().Queue({type, at});
}

bool Finger::TapDown(GameObject& obj) {
  const auto at = ScreenPoint(scene_, obj);
  if (!at) return false;
  PressAt(*at);
  return true;
}

void Finger::PressAt(Vec2 at) {
  Lift();
  Queue(TouchEvent::Type::Down, at);
}

void Finger::MoveTo(Vec2 at) { Queue(TouchEvent::Type::Move, at); }

void Finger::Release() { Queue(TouchEvent::Type::Up, at_); }

void Finger::Lift() {
  if (down_) Queue(TouchEvent::Type::Up, at_);
  down_ = false;
  stroked_ = false;
}

std::optional<Vec2> Finger::ScreenDirection(Vec3 from, Vec3 to) const {
  const Camera* camera = Camera::Main(scene_);
  if (!camera) return std::nullopt;
  const Vec2 size(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const Vec3 a = camera->WorldToScreenPoint(from, size);
  const Vec3 b = camera->WorldToScreenPoint(to, size);
  const Vec2 d(b.x - a.x, b.y - a.y);
  const float length = std::hypot(d.x, d.y);
  if (length < 1e-4f) return std::nullopt;
  return d / length;
}

void Finger::Steer(const Transform& walker, Vec3 to) {
  const Vec3 from = walker.position();
  const Vec3 flat(to.x - from.x, 0.f, to.z - from.z);
  const float length = std::hypot(flat.x, flat.z);
  if (length < 1e-3f) return;
  const Vec3 way = flat / length;
  // A unit step on the ground, so the screen direction does not depend on the distance.
  const auto wanted = ScreenDirection(from, from + way);
  if (!wanted) return;
  if (!down_) {
    Queue(TouchEvent::Type::Down, Thumb());
    down_ = true;
    stroked_ = false;
    last_ = from;
    return;
  }
  // He keeps the way of the last stroke: a new one only when his walk strays from the way.
  const Vec3 moved(from.x - last_.x, 0.f, from.z - last_.z);
  last_ = from;
  const float step = std::hypot(moved.x, moved.z);
  if (stroked_ && (step < 1e-4f || glm::dot(moved / step, way) > kTurn)) return;
  const Vec2 next = at_ + *wanted * kStroke;
  const Vec2 off = next - Thumb();
  if (std::abs(off.x) > kBox || std::abs(off.y) > kBox) {
    // Out of room: lift and put the thumb back, as a player does.
    Lift();
    return;
  }
  Queue(TouchEvent::Type::Move, next);
  stroked_ = true;
}

}  // namespace nf
