#pragma once
// Position, rotation (quaternion) and scale of a scene object, local to its parent.
//
// The local values are written through their setters. The world values (matrix, rotation, lossy
// scale) are kept with the local values they were made from and the parent's version they used: a
// query compares the chain's local values bit for bit instead of multiplying it out again, and
// returns exactly what the multiplication would.
//
// An observer of many transforms (the physics' volumes) watches them through a TransformWatch: a
// change to a watched transform or to one of its ancestors (a local value set to one that compares
// unequal, or a new parent) enters the changed transform in the watch's log, once until the log is
// read, so the observer visits only what may have moved since its last look.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class GameObject;
class Transform;

// The log of one observer's watched transforms that changed. It must outlive no scene object it
// logged, and goes before its scene's objects only after they are unwatched.
class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;
  ~TransformWatch();

  // Calls visit(transform) for each watched transform at or below a logged one (some perhaps
  // more than once), then empties the log. visit may not change transforms.
  template <typename Visit>
  void Read(Visit visit);

 private:
  friend class Transform;
  std::vector<Transform*> log_;  // null where a logged transform has gone
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& v) {
    if (watchedBelow_ && v != localPosition_) Announce();
    localPosition_ = v;
  }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    if (watchedBelow_ && q != localRotation_) Announce();
    localRotation_ = q;
  }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& v) {
    if (watchedBelow_ && v != localScale_) Announce();
    localScale_ = v;
  }

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  // The product of the scales up the chain (exact for unrotated or uniformly scaled parents).
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  void SetEulerAngles(const Vec3& degrees) {
    SetRotation(EulerDegrees(degrees.x, degrees.y, degrees.z));
  }
  Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalEulerAngles(const Vec3& d) { SetLocalRotation(EulerDegrees(d.x, d.y, d.z)); }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  Transform* parent() const { return parent_; }
  // keepWorld: the object stays where it is on screen; otherwise its local values are kept.
  void SetParent(Transform* newParent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return children_.at(i); }
  // Depth-first search by object name below this transform (not including itself).
  Transform* Find(const std::string& name) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Each Watch is undone by one Unwatch. All watches of the transforms of one scene share one log.
  void Watch(TransformWatch& watch);
  void Unwatch();

 private:
  friend class GameObject;
  friend class TransformWatch;
  // The world values and what they were made from.
  struct World {
    Vec3 localPosition{0.f};
    Quat localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale{1.f};
    uint64_t parentVersion = 0;
    uint64_t version = 0;  // counts the makings, so that children see a change
    bool made = false;
    bool inverseMade = false;
    Mat4 matrix{1.f};
    Mat4 inverse{1.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 lossyScale{1.f};
  };
  const World& CurrentWorld() const;
  void Announce() {
    if (logIndex_ < 0) Log();
  }
  void Log();
  // Adds n to the count of watched transforms here and in every ancestor.
  void CountWatched(int n);
  template <typename Visit>
  void VisitWatched(Visit& visit);

  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  uint32_t watchedBelow_ = 0;        // watches of this transform and of its descendants
  uint32_t watched_ = 0;             // of this transform
  int32_t logIndex_ = -1;            // place in watch_->log_, if logged
  TransformWatch* watch_ = nullptr;  // the log of the watches at or below
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable World world_;
};

template <typename Visit>
void Transform::VisitWatched(Visit& visit) {
  if (!watchedBelow_) return;
  if (watched_) visit(*this);
  for (Transform* c : children_) c->VisitWatched(visit);
}

template <typename Visit>
void TransformWatch::Read(Visit visit) {
  for (Transform* t : log_) {
    if (!t) continue;
    t->logIndex_ = -1;
    t->VisitWatched(visit);
  }
  log_.clear();
}

}  // namespace nf
