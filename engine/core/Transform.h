#pragma once
// Position, rotation (quaternion) and scale of a scene object, local to its parent.
//
// The local values are written through their setters. The world values (matrix, rotation, lossy
// scale) are kept with the local values they were made from and the parent's version they used: a
// query compares the chain's local values bit for bit instead of multiplying it out again, and
// returns exactly what the multiplication would. An observer of many transforms (the physics'
// volumes) keeps a TransformWatch and asks LastChange, which compares each transform with what it
// was at the watch's previous look once per look, however many volumes share it as an ancestor.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class GameObject;

// One observer's numbering of looks and of the changes they found. Between two looks (begin one
// with ++look) nothing the observer looks at may be written.
struct TransformWatch {
  uint64_t look = 0;
  uint64_t changes = 0;  // the number of the last change found
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& v) { localPosition_ = v; }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) { localRotation_ = q; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& v) { localScale_ = v; }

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

  // The number of the last change to this transform's local values or parent, or to any
  // ancestor's, that the watch has found (0: none since it was made). One watch per transform.
  uint64_t LastChange(TransformWatch& watch) const {
    return seen_.look == watch.look ? seen_.chainChange : Look(watch);
  }

 private:
  friend class GameObject;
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
  uint64_t Look(TransformWatch& watch) const;
  // What the watch saw at the last look that found this transform changed.
  struct Seen {
    Vec3 localPosition{0.f};
    Quat localRotation{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale{1.f};
    const Transform* parent = nullptr;
    uint64_t look = 0;
    uint64_t change = 0;       // of this transform
    uint64_t chainChange = 0;  // of this transform and its ancestors
  };
  Vec3 localPosition_{0.f};
  Quat localRotation_{1.f, 0.f, 0.f, 0.f};
  Vec3 localScale_{1.f};
  GameObject& owner_;
  Transform* parent_ = nullptr;
  mutable Seen seen_;  // beside the local values: a look reads both
  std::vector<Transform*> children_;
  mutable World world_;
};

}  // namespace nf
