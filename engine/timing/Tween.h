#pragma once
// Tweens: a value of a target object driven over game time. Build one with the static
// constructors, then chain settings:
//
//   Tween::Scale(popup, Vec3(1), 0.3f)->SetEase(Ease::OutBack)->OnComplete([&] { ... });
//
// A tween starts playing at once (after its delay) and captures its start value when it first
// starts. It belongs to its target and dies with it. With auto-kill (the default) it is removed
// when it completes; keep it (SetAutoKill(false)) to play it again, backward, or restart it.
// OnComplete runs each time forward play reaches the end; OnRewind when backward play reaches
// the start.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/timing/Ease.h"

namespace nf {

class Tween;
using TweenRef = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Transform tweens.
  static TweenRef Move(GameObject& target, Vec3 worldTo, float duration);
  static TweenRef MoveLocal(GameObject& target, Vec3 localTo, float duration);
  static TweenRef Scale(GameObject& target, Vec3 localTo, float duration);
  static TweenRef Rotate(GameObject& target, Quat worldTo, float duration);
  static TweenRef RotateLocal(GameObject& target, Quat localTo, float duration);
  // Arc from the current world position to `worldTo`: `hops` jumps of `height` over the way.
  static TweenRef Jump(GameObject& target, Vec3 worldTo, float height, int hops, float duration);
  // Catmull-Rom through the points (from the current world position), at constant speed.
  // `closed` joins the last point back to the first, for loops.
  static TweenRef Path(GameObject& target, std::vector<Vec3> worldPoints, float duration,
                       bool closed = false, bool faceAlongPath = false);
  // Opacity and fill of the first Fadeable / Fillable on the target.
  static TweenRef Fade(GameObject& target, float to, float duration);
  static TweenRef Fill(GameObject& target, float to, float duration);
  // Any value, owned by the target object: setter receives from..to.
  static TweenRef Float(GameObject& target, float from, float to, float duration,
                        std::function<void(float)> setter);

  TweenRef SetDelay(float seconds);
  TweenRef SetEase(Ease e);
  TweenRef SetEase(Curve c);
  // -1 loops forever.
  TweenRef SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenRef SetAutoKill(bool autoKill);
  // Real time instead of game time (for what must move while the game stands still).
  TweenRef SetIgnoreTimeScale(bool ignore);
  TweenRef OnComplete(std::function<void()> fn);
  TweenRef OnRewind(std::function<void()> fn);
  TweenRef OnUpdate(std::function<void()> fn);

  void Play();  // resume in the current direction
  void Pause();
  void PlayForward();
  void PlayBackwards();
  // From the start (re-capturing the start value), forward, with the delay.
  void Restart();
  // To the start, paused.
  void Rewind();
  // Jump to the end (running OnComplete) and stop.
  void Complete();
  void Kill();

  bool IsPlaying() const { return playing_ && alive_; }
  bool IsAlive() const { return alive_; }
  bool IsBackwards() const { return backwards_; }
  float Duration() const { return duration_; }
  float Elapsed() const { return elapsed_; }
  GameObject* Target() const { return target_.Get(); }

  // Kills every tween of a target (optionally completing them first).
  static int KillAll(GameObject& target, bool complete = false);

  // Advances by dt; used by the tween service.
  void Advance(float scaledDt, float realDt);

 private:
  struct Private {};

 public:
  // Use the static constructors.
  Tween(Private, GameObject& target, float duration);

 private:
  static TweenRef Make(GameObject& target, float duration);
  void Apply(float linearT);
  void CaptureStart();

  Handle<GameObject> target_;
  float duration_;
  float delay_ = 0.f;
  float delayLeft_ = 0.f;
  float elapsed_ = 0.f;  // within the current loop, 0..duration
  int loops_ = 1;
  int loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  Curve curve_;
  bool autoKill_ = true;
  bool ignoreTimeScale_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool started_ = false;
  bool alive_ = true;
  std::function<void()> onComplete_, onRewind_, onUpdate_;
  std::function<void()> capture_;     // reads the start value
  std::function<void(float)> apply_;  // eased progress 0..1 -> target
};

// The scene's tweens, advanced once a frame after the routines.
class TweenService : public SceneService {
 public:
  explicit TweenService(Scene& scene);
  ~TweenService() override;
  Stage FrameStage() const override { return Stage::Tweens; }
  void RunFrame(Scene& scene) override;

  void Add(TweenRef t) { tweens_.push_back(std::move(t)); }
  const std::vector<TweenRef>& tweens() const { return tweens_; }

 private:
  void OnDestroyed(GameObject* obj);
  Scene& scene_;
  std::vector<TweenRef> tweens_;
};

}  // namespace nf
