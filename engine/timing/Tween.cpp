/*
 * Drives values on game objects over time through pairs of closures. A factory has Make register
 * the tween with the scene's TweenService, then sets apply_, which writes the value for an eased
 * progress, and, where the start is read from the target, capture_. Once a frame RunFrame calls
 * Advance, which uses up the delay, captures the start, moves elapsed_ and hands a linear fraction
 * to Apply for yoyo and easing. Kill only clears flags; the sweep at the end of RunFrame drops
 * dead tweens, so a tween outlives its own callbacks.
 */
#include "engine/timing/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Tweenable.h"

namespace nf {

// A negative duration becomes 0, which Apply and Advance treat as already at the end.
Tween::Tween(Private, GameObject& target, float duration)
    : target_(&target), duration_(std::max(0.f, duration)) {}

TweenRef Tween::Make(GameObject& target, float duration) {
  // Shared ownership from birth is what lets the setters return shared_from_this(). The service's
  // copy keeps the tween running when the caller drops the returned one.
  auto t = std::make_shared<Tween>(Private{}, target, duration);
  target.scene().Service<TweenService>().Add(t);
  return t;
}

namespace {
// Start value read when the tween starts, then mixed toward `to`.
template <typename Get, typename Set, typename Mix, typename V>
void Bind(std::function<void()>& capture, std::function<void(float)>& apply, Get get, Set set,
          Mix mix, V to) {
  // The start value lives on the heap because two separate closures share it: capture writes it
  // and apply reads it, so capture has to run first.
  auto start = std::make_shared<V>();
  capture = [start, get] { *start = get(); };
  apply = [start, set, mix, to](float e) { set(mix(*start, to, e)); };
}
// t is not clamped, so an ease that passes 1 overshoots: from 0 to 10, t = 1.1 gives 11.
Vec3 MixVec(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
Quat MixQuat(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }
float MixFloat(float a, float b, float t) { return a + (b - a) * t; }

template <typename I>
I* FindOn(GameObject& obj, Handle<Component>& owner) {
  for (auto& c : obj.components())
    if (auto* p = dynamic_cast<I*>(c.get())) {
      owner = Handle<Component>(c.get());
      return p;
    }
  return nullptr;
}
}  // namespace

TweenRef Tween::Move(GameObject& target, Vec3 to, float duration) {
  auto t = Make(target, duration);
  // The closures hold a bare pointer to the transform; Apply checks target_ before it calls
  // apply_.
  Transform* tr = &target.transform();
  Bind(
      t->capture_, t->apply_, [tr] { return tr->position(); }, [tr](Vec3 v) { tr->SetPosition(v); },
      MixVec, to);
  return t;
}

TweenRef Tween::MoveLocal(GameObject& target, Vec3 to, float duration) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  Bind(
      t->capture_, t->apply_, [tr] { return tr->localPosition(); },
      [tr](Vec3 v) { tr->SetLocalPosition(v); }, MixVec, to);
  return t;
}

TweenRef Tween::Scale(GameObject& target, Vec3 to, float duration) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  Bind(
      t->capture_, t->apply_, [tr] { return tr->localScale(); },
      [tr](Vec3 v) { tr->SetLocalScale(v); }, MixVec, to);
  return t;
}

TweenRef Tween::Rotate(GameObject& target, Quat to, float duration) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  Bind(
      t->capture_, t->apply_, [tr] { return tr->rotation(); }, [tr](Quat q) { tr->SetRotation(q); },
      MixQuat, to);
  return t;
}

TweenRef Tween::RotateLocal(GameObject& target, Quat to, float duration) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  Bind(
      t->capture_, t->apply_, [tr] { return tr->localRotation(); },
      [tr](Quat q) { tr->SetLocalRotation(q); }, MixQuat, to);
  return t;
}

TweenRef Tween::Jump(GameObject& target, Vec3 to, float height, int hops, float duration) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  auto start = std::make_shared<Vec3>();
  // Zero or negative hops count as one.
  const int n = std::max(1, hops);
  t->capture_ = [start, tr] { *start = tr->position(); };
  t->apply_ = [start, tr, to, height, n](float e) {
    Vec3 p = MixVec(*start, to, e);
    const float h = e * static_cast<float>(n);
    // f is the progress within the current hop. With n = 2, e = 0.25 gives h = 0.5 and f = 0.5,
    // the top of the first hop; e = 0.5 gives f = 0, a landing. From e = 1 on it stays 0, so an
    // overshooting ease does not begin another hop.
    const float f = e >= 1.f ? 0.f : h - std::floor(h);
    // 4f(1 - f) is a parabola that is 0 at both ends and 1 at f = 0.5, so the peak is exactly
    // `height`.
    p.y += height * 4.f * f * (1.f - f);
    tr->SetPosition(p);
  };
  return t;
}

namespace {
// The curve from p1 (u = 0) to p2 (u = 1); p0 and p3 only shape the tangents.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

// A spline through points, sampled by arc length so motion along it has constant speed.
struct Spline {
  std::vector<Vec3> pts;
  bool closed = false;
  std::vector<float> lengths;  // cumulative length at each sample
  static constexpr int kSamplesPerSegment = 24;

  // Four points make three segments when open and four when closed, the last one leading back to
  // the start.
  int Segments() const { return static_cast<int>(closed ? pts.size() : pts.size() - 1); }
  const Vec3& At(int i) const {
    const int n = static_cast<int>(pts.size());
    // The second modulo handles negative indices: with n = 4, i = -1 wraps to 3. An open spline
    // repeats its end points instead, which gives the outer segments the neighbours they lack.
    if (closed) return pts[((i % n) + n) % n];
    return pts[std::clamp(i, 0, n - 1)];
  }
  Vec3 Point(float s) const {  // s in [0, Segments()]
    // s = Segments() would name a segment past the end, so it becomes the last segment with u = 1.
    const int seg = std::min(static_cast<int>(s), Segments() - 1);
    const float u = s - static_cast<float>(seg);
    return CatmullRom(At(seg - 1), At(seg), At(seg + 1), At(seg + 2), u);
  }
  // Fills `lengths` with Segments() * 24 + 1 running totals of straight chords between samples. It
  // needs pts and closed set first, and has to run before AtFraction.
  void Measure() {
    lengths.assign(1, 0.f);
    const int total = Segments() * kSamplesPerSegment;
    Vec3 prev = Point(0.f);
    for (int i = 1; i <= total; ++i) {
      const Vec3 p = Point(static_cast<float>(i) / kSamplesPerSegment);
      lengths.push_back(lengths.back() + glm::length(p - prev));
      prev = p;
    }
  }
  Vec3 AtFraction(float f) const {
    // All points coincide, so there is no length to divide by.
    if (lengths.back() <= 0.f) return pts.front();
    const float d = std::clamp(f, 0.f, 1.f) * lengths.back();
    // Finds the sample pair around distance d, then interpolates between them. With lengths 0, 2,
    // 6 and d = 3, i is 2 and local is (3 - 2) / 4 = 0.25, so the spline is read at sample 1.25.
    // Keeping i at 1 or more makes i - 1 valid when d is 0.
    auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
    const size_t i = std::max<size_t>(1, static_cast<size_t>(it - lengths.begin()));
    const float span = lengths[i] - lengths[i - 1];
    const float local = span > 0.f ? (d - lengths[i - 1]) / span : 0.f;
    return Point((static_cast<float>(i - 1) + local) / kSamplesPerSegment);
  }
};
}  // namespace

TweenRef Tween::Path(GameObject& target, std::vector<Vec3> points, float duration, bool closed,
                     bool faceAlongPath) {
  auto t = Make(target, duration);
  Transform* tr = &target.transform();
  auto spline = std::make_shared<Spline>();
  // The spline is built when the tween starts, not when it is made, because its first point is
  // where the target stands at that moment.
  t->capture_ = [spline, tr, points, closed] {
    spline->pts.assign(1, tr->position());
    spline->pts.insert(spline->pts.end(), points.begin(), points.end());
    // Two points cannot enclose a loop, so they stay an open path.
    spline->closed = closed && spline->pts.size() > 2;
    // With no points given, the start is doubled: one segment of zero length, on which AtFraction
    // returns the start.
    if (spline->pts.size() < 2) spline->pts.push_back(spline->pts.front());
    spline->Measure();
  };
  t->apply_ = [spline, tr, faceAlongPath](float e) {
    const Vec3 p = spline->AtFraction(e);
    if (faceAlongPath) {
      // Looks 1% of the path ahead for the facing. A closed path wraps, so 0.995 looks at about
      // 0.005; an open one stops at its end.
      const float ahead = spline->closed ? std::fmod(e + 0.01f, 1.f) : std::min(1.f, e + 0.01f);
      const Vec3 q = spline->AtFraction(ahead);
      Vec3 dir = q - p;
      // Only the horizontal direction counts, which keeps the target upright on slopes. When it is
      // nearly zero, as at the end of an open path, the last rotation stays, since normalizing it
      // would divide by zero.
      dir.y = 0.f;
      if (glm::dot(dir, dir) > 1e-8f)
        tr->SetRotation(glm::quatLookAtLH(glm::normalize(dir), Vec3(0, 1, 0)));
    }
    tr->SetPosition(p);
  };
  return t;
}

TweenRef Tween::Fade(GameObject& target, float to, float duration) {
  auto t = Make(target, duration);
  Handle<Component> owner;
  Fadeable* f = FindOn<Fadeable>(target, owner);
  if (!f) {
    Log::Write("Fade: nothing to fade on " + target.name);
    // Without apply_ the tween changes nothing and skips OnUpdate, but still runs its time and
    // raises OnComplete, so chained logic goes on.
    return t;
  }
  // The handle is tested on each use because the component can go away before its object does.
  Bind(
      t->capture_, t->apply_, [f, owner] { return owner ? f->GetAlpha() : 0.f; },
      [f, owner](float a) {
        if (owner) f->SetAlpha(a);
      },
      MixFloat, to);
  return t;
}

TweenRef Tween::Fill(GameObject& target, float to, float duration) {
  auto t = Make(target, duration);
  Handle<Component> owner;
  Fillable* f = FindOn<Fillable>(target, owner);
  if (!f) {
    Log::Write("Fill: nothing to fill on " + target.name);
    return t;
  }
  Bind(
      t->capture_, t->apply_, [f, owner] { return owner ? f->GetFillAmount() : 0.f; },
      [f, owner](float a) {
        if (owner) f->SetFillAmount(a);
      },
      MixFloat, to);
  return t;
}

TweenRef Tween::Float(GameObject& target, float from, float to, float duration,
                      std::function<void(float)> setter) {
  // Both ends are given, so there is no capture_ to set.
  auto t = Make(target, duration);
  t->apply_ = [from, to, setter = std::move(setter)](float e) { setter(MixFloat(from, to, e)); };
  return t;
}

TweenRef Tween::SetDelay(float s) {
  // Also resets the wait in progress, so calling this midway starts the delay over.
  delay_ = delayLeft_ = std::max(0.f, s);
  return shared_from_this();
}
TweenRef Tween::SetEase(Ease e) {
  ease_ = e;
  // A non-empty curve takes precedence in Apply, so it has to be cleared for the named ease to
  // count.
  curve_ = Curve();
  return shared_from_this();
}
TweenRef Tween::SetEase(Curve c) {
  curve_ = std::move(c);
  return shared_from_this();
}
TweenRef Tween::SetLoops(int loops, LoopType type) {
  // Zero loops means one pass; a negative count repeats forever.
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return shared_from_this();
}
TweenRef Tween::SetAutoKill(bool k) {
  autoKill_ = k;
  return shared_from_this();
}
TweenRef Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return shared_from_this();
}
TweenRef Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return shared_from_this();
}
TweenRef Tween::OnRewind(std::function<void()> fn) {
  onRewind_ = std::move(fn);
  return shared_from_this();
}
TweenRef Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return shared_from_this();
}

void Tween::CaptureStart() {
  // The start is read once, so resuming or looping does not take a half-moved value as the new
  // start.
  if (started_) return;
  started_ = true;
  if (capture_) capture_();
}

void Tween::Apply(float linearT) {
  if (!target_ || !apply_) return;
  // A yoyo loop plays every other pass backward.
  float t = duration_ > 0.f ? linearT : 1.f;
  // With two yoyo loops, loopsDone_ is 1 in the second pass, so t = 0.25 is applied as 0.75.
  if (loopType_ == LoopType::Yoyo && (loopsDone_ % 2) == 1) t = 1.f - t;
  apply_(curve_.empty() ? Evaluate(ease_, t) : curve_.Evaluate(t));
  if (onUpdate_) onUpdate_();
}

void Tween::Play() { playing_ = alive_; }
void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
  backwards_ = false;
  // A tween already at its end stays stopped. One that has not started may play even with zero
  // duration, where elapsed_ < duration_ is false.
  playing_ = alive_ && (!started_ || elapsed_ < duration_);
}

void Tween::PlayBackwards() {
  backwards_ = true;
  // Going backward needs progress to undo, so an unstarted or fully rewound tween stays stopped.
  playing_ = alive_ && started_ && elapsed_ > 0.f;
}

void Tween::Restart() {
  if (!alive_) return;
  elapsed_ = 0.f;
  loopsDone_ = 0;
  backwards_ = false;
  delayLeft_ = delay_;
  playing_ = true;
  // Shows the start at once instead of a frame later. Before the first start there is no captured
  // value to show, and with a delay the target keeps its look until the delay ends.
  if (started_ && delay_ <= 0.f) Apply(0.f);
}

void Tween::Rewind() {
  if (!alive_) return;
  elapsed_ = 0.f;
  loopsDone_ = 0;
  delayLeft_ = delay_;
  playing_ = false;
  if (started_) Apply(0.f);
}

void Tween::Complete() {
  if (!alive_) return;
  // Complete can come before the first Advance, and apply_ needs a captured start.
  CaptureStart();
  elapsed_ = duration_;
  // Apply takes the direction from loopsDone_, so it is set to the last pass: two yoyo loops give
  // 1, and the tween ends at its start value. An endless yoyo ends at `to`.
  loopsDone_ = loopType_ == LoopType::Yoyo && loops_ > 0 ? loops_ - 1 : 0;
  Apply(1.f);
  // Cleared before the callback, so that a Restart inside OnComplete sticks when auto-kill is off.
  playing_ = false;
  if (onComplete_) onComplete_();
  if (autoKill_) Kill();
}

// Runs no callback and is final: a killed tween ignores Play, Restart and Complete.
void Tween::Kill() {
  alive_ = false;
  playing_ = false;
}

int Tween::KillAll(GameObject& target, bool complete) {
  auto* svc = target.scene().FindService<TweenService>();
  if (!svc) return 0;
  int n = 0;
  // Index loop over the tweens present now: completing may start new ones, and only a frame's
  // run removes any, so each stays where it is.
  const auto& list = svc->tweens();
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // The tween itself does not move when a callback adds to the list, though the list's storage
    // may.
    Tween& t = *list[i];
    if (!t.alive_ || t.target_ != &target) continue;
    if (complete) t.Complete();
    t.Kill();
    ++n;
  }
  return n;
}

void Tween::Advance(float scaledDt, float realDt) {
  if (!alive_ || !playing_) return;
  if (!target_) {
    Kill();
    return;
  }
  float d = ignoreTimeScale_ ? realDt : scaledDt;
  if (!backwards_ && delayLeft_ > 0.f) {
    delayLeft_ -= d;
    if (delayLeft_ > 0.f) return;
    // Time left over after the delay goes into the motion: 0.1 s of delay and a 0.25 s step leave
    // 0.15 s.
    d = -delayLeft_;
    delayLeft_ = 0.f;
  }
  CaptureStart();
  if (backwards_) {
    // Backward play runs only to the start of the current loop and leaves loopsDone_ alone.
    elapsed_ -= d;
    if (elapsed_ > 0.f) {
      Apply(elapsed_ / duration_);
      return;
    }
    elapsed_ = 0.f;
    Apply(0.f);
    playing_ = false;
    if (onRewind_) onRewind_();
    return;
  }
  elapsed_ += d;
  // A long step can finish several loops. With duration 1, three loops and elapsed_ at 2.2, two
  // passes are counted off and 0.2 of the third is applied.
  while (elapsed_ >= duration_) {
    const bool more = loops_ < 0 || loopsDone_ + 1 < loops_;
    // Zero duration ends here even with endless loops, since subtracting 0 would never leave the
    // while.
    if (!more || duration_ <= 0.f) {
      elapsed_ = duration_;
      Apply(1.f);
      playing_ = false;
      if (onComplete_) onComplete_();
      if (autoKill_) Kill();
      return;
    }
    elapsed_ -= duration_;
    ++loopsDone_;
  }
  Apply(elapsed_ / duration_);
}

TweenService::TweenService(Scene& scene) : scene_(scene) {
  scene_.OnObjectDestroyed.Subscribe(this, &TweenService::OnDestroyed);
}

TweenService::~TweenService() {
  scene_.OnObjectDestroyed.Unsubscribe(this, &TweenService::OnDestroyed);
}

void TweenService::OnDestroyed(GameObject* obj) {
  // Kill runs no callbacks, so the list cannot change during this loop.
  for (auto& t : tweens_)
    if (t->Target() == obj) t->Kill();
}

void TweenService::RunFrame(Scene& scene) {
  // Index loop over the tweens present at the start: callbacks may add more (each tween stays
  // where it is, kept alive by its place, until the sweep below).
  const size_t n = tweens_.size();
  // Tweens added by a callback get their first Advance in the next run.
  for (size_t i = 0; i < n; ++i)
    tweens_[i]->Advance(scene.clock.deltaTime, scene.clock.unscaledDeltaTime);
  std::erase_if(tweens_, [](const TweenRef& t) { return !t->IsAlive(); });
}

}  // namespace nf
