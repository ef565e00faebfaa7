/*
 * Keeps a tree of transforms and derives their world values on demand. A world query climbs to the
 * root, and on the way back each level reuses its stored result unless its local bits or its
 * parent's version changed. World setters convert into the parent's space and go through the local
 * setters, which log watched changes. Watch counts cover whole subtrees, so reparenting moves them
 * from the old chain of ancestors to the new.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace nf {

namespace {
template <typename T>
bool SameBits(const T& a, const T& b) {
  // Bits rather than ==, so a stored result is reused only for identical input: 0.0 and -0.0 count
  // as different, and an unchanged NaN matches.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Transform::World& Transform::CurrentWorld() const {
  const World* up = parent_ ? &parent_->CurrentWorld() : nullptr;
  const uint64_t parentVersion = up ? up->version : 0;
  if (world_.made && world_.parentVersion == parentVersion &&
      SameBits(world_.localPosition, localPosition_) &&
      SameBits(world_.localRotation, localRotation_) && SameBits(world_.localScale, localScale_))
    return world_;
  world_.localPosition = localPosition_;
  world_.localRotation = localRotation_;
  world_.localScale = localScale_;
  world_.parentVersion = parentVersion;
  // Children keep the version they used, so this step makes them rebuild. The first making gives
  // 1, distinct from the 0 that stands for no parent.
  ++world_.version;
  world_.made = true;
  world_.inverseMade = false;
  const Mat4 local = glm::translate(Mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.f), localScale_);
  world_.matrix = up ? up->matrix * local : local;
  world_.rotation = up ? up->rotation * localRotation_ : localRotation_;
  world_.lossyScale = up ? up->lossyScale * localScale_ : localScale_;
  return world_;
}

Mat4 Transform::localToWorld() const { return CurrentWorld().matrix; }

Mat4 Transform::worldToLocal() const {
  const World& w = CurrentWorld();
  if (!w.inverseMade) {
    // Inverted only on the first request after a rebuild; w refers to world_, so the return below
    // sees the new value.
    world_.inverse = glm::inverse(w.matrix);
    world_.inverseMade = true;
  }
  return w.inverse;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
  return Vec3(CurrentWorld().matrix * Vec4(p, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocal() * Vec4(p, 1.f));
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const { return CurrentWorld().rotation; }

void Transform::SetRotation(const Quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const { return CurrentWorld().lossyScale; }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 dir = target - position();
  // Closer than 1e-6 units there is no usable direction to normalize, so the rotation stays.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_)
    if (p == this) return;  // a cycle would hang every world query
  // Read before the unlinking, since these depend on the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const int watched = static_cast<int>(watchedBelow_);
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    if (watched) parent_->CountWatched(-watched);
  }
  parent_ = newParent;
  // The new parent's version may equal the old one's, say both 3, and the comparison alone would
  // then keep the stale result.
  world_.made = false;
  if (parent_) {
    parent_->children_.push_back(this);
    if (watched) {
      // CountWatched copies the log pointer upwards from the transform it starts at, so the new
      // parent needs it first.
      parent_->watch_ = watch_;
      parent_->CountWatched(watched);
    }
  }
  if (watched) Announce();
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.f);
    // Per axis, a world scale of 6 under a parent scale of 2 gives a local 3.
    SetLocalScale(worldScale / ps);
  }
  owner_.OnParentChanged();
}

Transform::~Transform() {
  // Nulled, not erased: transforms logged later find their slots by index.
  if (logIndex_ >= 0) watch_->log_[static_cast<size_t>(logIndex_)] = nullptr;
}

TransformWatch::~TransformWatch() {
  for (Transform* t : log_)
    if (t) t->logIndex_ = -1;
}

void Transform::Log() {
  logIndex_ = static_cast<int32_t>(watch_->log_.size());
  watch_->log_.push_back(this);
}

void Transform::CountWatched(int n) {
  for (Transform* t = this; t; t = t->parent_) {
    t->watchedBelow_ = static_cast<uint32_t>(static_cast<int>(t->watchedBelow_) + n);
    if (n > 0) t->watch_ = watch_;
  }
}

void Transform::Watch(TransformWatch& watch) {
  watch_ = &watch;
  ++watched_;
  CountWatched(1);
}

void Transform::Unwatch() {
  --watched_;
  CountWatched(-1);
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* c : children_) {
    if (c->owner_.name == name) return c;
    if (Transform* r = c->Find(name)) return r;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.push_back(this);
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin(), this);
}

}  // namespace nf
