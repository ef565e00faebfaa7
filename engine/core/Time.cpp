/*
 * Forwards each read or write of game time to one FrameClock, looked up afresh on every call: the
 * current scene's, or a static fallback while there is none. Values set on the fallback are not
 * carried into a scene here.
 */
#include "engine/core/Time.h"

#include "engine/core/Scene.h"

namespace nf {
namespace {
FrameClock& Clock() {
  static FrameClock detached;  // before any scene exists
  Scene* s = Scene::Current();
  return s ? s->clock : detached;
}
}  // namespace

float Time::deltaTime() { return Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
double Time::time() { return Clock().time; }
double Time::unscaledTime() { return Clock().unscaledTime; }
long Time::frameCount() { return Clock().frameCount; }
float Time::timeScale() { return Clock().timeScale; }
// A negative scale is held at 0, so -0.5 stops scaled time instead of running it backwards.
void Time::SetTimeScale(float s) { Clock().timeScale = s < 0.f ? 0.f : s; }
int Time::targetFrameRate() { return Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Clock().targetFrameRate = fps; }
int Time::idleDrawRate() { return Clock().idleDrawRate; }
void Time::SetIdleDrawRate(int fps) { Clock().idleDrawRate = fps < 0 ? 0 : fps; }

}  // namespace nf
