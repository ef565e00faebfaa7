#pragma once
// Game time of the current scene. Scaled time drives routines, delayed calls and tweens, so a
// time scale of 0 stands them still; the unscaled values follow the real frame time.
namespace nf {

struct FrameClock {
  float timeScale = 1.f;
  int targetFrameRate = 60;
  int idleDrawRate = 0;   // frames drawn a second while nothing is touched; 0 draws every frame
  float deltaTime = 0.f;  // scaled
  float unscaledDeltaTime = 0.f;  // real
  double time = 0.0;              // scaled, since the scene started
  double unscaledTime = 0.0;
  long frameCount = 0;

  void Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    unscaledTime += realDelta;
    ++frameCount;
  }
};

// The clock of the current scene, as game code reads it.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static long frameCount();
  static float timeScale();
  static void SetTimeScale(float s);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Drawing only: the logic keeps the target frame rate's steps.
  static int idleDrawRate();
  static void SetIdleDrawRate(int fps);
};

}  // namespace nf
