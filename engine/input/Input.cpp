/*
 * Applies queued touch events to one state per frame, which Touch reads through the current
 * scene's Input, giving false or zero while there is no current scene.
 */
#include "engine/input/Input.h"

namespace nf {

void Input::RunFrame(Scene&) {
  down_ = up_ = false;
  const Vec2 before = position_;
  while (!queue_.empty()) {
    const TouchEvent e = queue_.front();
    // A press or release already seen this frame waits for the next one.
    if ((e.type == TouchEvent::Type::Down || e.type == TouchEvent::Type::Up) && (down_ || up_))
      break;
    // Removed only after the check above, so a press or release that has to wait stays at the
    // front, ahead of the events behind it.
    queue_.pop_front();
    switch (e.type) {
      case TouchEvent::Type::Down:
        if (held_) break;  // a second finger is ignored
        down_ = held_ = true;
        position_ = e.position;
        break;
      case TouchEvent::Type::Move:
        position_ = e.position;
        break;
      case TouchEvent::Type::Up:
        if (!held_) break;
        up_ = true;
        held_ = false;
        position_ = e.position;
        break;
    }
  }
  // The frame of the press reports no movement, since the jump to the finger is not a drag; the
  // frame of the release still reports its last stretch.
  delta_ = (held_ && !down_) || up_ ? position_ - before : Vec2(0.f);
}

namespace {
Input* Current() {
  Scene* s = Scene::Current();
  return s ? &s->Service<Input>() : nullptr;
}
}  // namespace

bool Touch::Down() { return Current() && Current()->down(); }
bool Touch::Held() { return Current() && Current()->held(); }
bool Touch::Up() { return Current() && Current()->up(); }
Vec2 Touch::Position() { return Current() ? Current()->position() : Vec2(0.f); }
Vec2 Touch::Delta() { return Current() ? Current()->delta() : Vec2(0.f); }
bool Touch::IsOverWidget(Vec2 p) { return Current() && Current()->IsOverWidget(p); }

}  // namespace nf
