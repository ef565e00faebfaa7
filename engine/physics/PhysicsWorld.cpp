/*
 * Keeps each added collider as a volume in a query tree and, for the simulation, either as a
 * static Bullet object or as part of its Rigidbody's compound shape. Moves and setting changes
 * only mark volumes dirty; SyncTransforms and SyncForQuery compare the marked ones with their last
 * sync and Resync those that differ. RunFrame turns frame time into fixed steps: settings, poses
 * and forces go into Bullet, zones act after each step, and the results are written back to the
 * transforms. Queries gather candidates by bounds, test the exact shapes, then sort the results
 * into a stable order.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VelocityZone.h"

namespace nf {
namespace {

// What a simulation object's user pointer holds.
constexpr int kVolumeObject = 1;  // a Collider
constexpr int kBodyObject = 2;    // a Rigidbody

// A volume's simulation object whose bounds Bullet computed since it last moved (user index 2).
constexpr int kBoundsFresh = 1;

// Bullet recomputes the bounds of every static object at each step, though ours move only at a
// resync, which refreshes their bounds itself. This world hands the broadphase the bounds it
// already holds for those, in the same calls and order (the broadphase keeps its staging as
// before), and computes only the rest.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
      if (object->getUserIndex() == kVolumeObject && object->getUserIndex2() == kBoundsFresh) {
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // Copied first, because setAabb writes to the same proxy these come from.
        const btVector3 min = proxy->m_aabbMin;
        const btVector3 max = proxy->m_aabbMax;
        getBroadphase()->setAabb(proxy, min, max, getDispatcher());
        continue;
      }
      updateSingleAabb(object);
      // A newly made object does not carry the mark yet, so its first step computes its bounds in
      // full; after that they are reused until the object is rebuilt.
      if (object->getUserIndex() == kVolumeObject) object->setUserIndex2(kBoundsFresh);
    }
  }
};

// Rays are cut here: the tree needs a finite segment, and no scene is this large.
constexpr float kRayCap = 1e6f;
// Bullet's boxes need some thickness; a flat ground plate still blocks falling bodies.
constexpr float kMinSimHalf = 0.005f;

struct CollectCandidates : btBroadphaseAabbCallback {
  explicit CollectCandidates(std::vector<Collider*>& out) : out(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    // The client object is the collider that Add passed to createProxy; the query tree holds
    // nothing else.
    out.push_back(static_cast<Collider*>(proxy->m_clientObject));
    return true;
  }
  std::vector<Collider*>& out;
};

struct CollectRayCandidates : btBroadphaseRayCallback {
  CollectRayCandidates(std::vector<Collider*>& out, const Vec3& dir, float length) : out(out) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0.f ? BT_LARGE_FLOAT : 1.f / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.f;
    }
    // The direction is of unit length here, so the ray parameter is a distance.
    m_lambda_max = length;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    out.push_back(static_cast<Collider*>(proxy->m_clientObject));
    return true;
  }
  std::vector<Collider*>& out;
};

float MaxComponent(const Vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

std::unique_ptr<btCollisionShape> MakeShape(Collider::Shape shape, const Vec3& half) {
  if (shape == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(half.x);
  // Only the simulation shape is thickened: half extents (5, 0, 5) become (5, 0.005, 5) here,
  // while queries go on using the volume's own flat half extents.
  return std::make_unique<btBoxShape>(ToBt(glm::max(half, Vec3(kMinSimHalf))));
}

// The damping Bullet applies as (1 - d)^dt, chosen so that one step divides the velocity by
// 1 + drag × step.
float Damping(float drag) {
  // Raising the factor for one step to the power 1 / step gives the factor for a whole second,
  // which is what Bullet's damping is based on. Zero or negative drag gives a damping of 0.
  const float step = PhysicsWorld::kFixedStep;
  return 1.f - std::pow(1.f + std::max(drag, 0.f) * step, -1.f / step);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      simBroadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<DynamicsWorld>(dispatcher_.get(), simBroadphase_.get(),
                                                solver_.get(), config_.get())),
      noPairs_(std::make_unique<btNullPairCache>()),
      queryTree_(std::make_unique<btDbvtBroadphase>(noPairs_.get())),
      scene_(scene) {
  dynamics_->setGravity(btVector3(0.f, kGravity, 0.f));
  // Static volumes have their bounds refreshed when they move (Resync); a step need only
  // refresh the bodies that are awake.
  dynamics_->setForceUpdateAllAabbs(false);
  queryTree_->m_deferedcollide = true;  // it keeps no pairs, so moving a leaf need not look for any
}

PhysicsWorld::~PhysicsWorld() {
  // The scene removes its objects first; whatever is left must leave Bullet before it goes.
  while (!volumes_.empty()) Remove(*volumes_.back().collider);
  while (!bodies_.empty()) Remove(*bodies_.back());
}

// ---- volumes ----

void PhysicsWorld::Add(Collider& c) {
  c.volumeIndex_ = static_cast<int>(volumes_.size());
  volumes_.emplace_back();
  Volume& v = volumes_.back();
  v.collider = &c;
  v.transform = &c.transform();
  // Looked up before Resync, which makes a static simulation object only for a volume without a
  // body.
  v.body = BodyOf(c.gameObject());
  const int shapeType =
      c.shape() == Collider::Shape::Sphere ? SPHERE_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
  // The leaf starts as a point; it must exist before Resync, which gives it its real bounds.
  v.proxy = queryTree_->createProxy(btVector3(0, 0, 0), btVector3(0, 0, 0), shapeType, &c,
                                    btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                    nullptr);
  Resync(v);
  if (v.body) v.body->shapeDirty_ = true;
  hot_.push_back(&c);  // a new volume is usually placed right after it is made
  c.transform().Watch(watch_);
  // A transform's volumes form a linked list with the newest in front: adding A and then B gives
  // B, A. The map yields null for the first one, which ends the list.
  Collider*& first = volumesOf_[&c.transform()];
  c.nextOnTransform_ = first;
  first = &c;
}

void PhysicsWorld::Remove(Collider& c) {
  const int i = c.volumeIndex_;
  // An index of -1 means the collider is not in the world, so removing it again does nothing.
  if (i < 0) return;
  Volume& v = volumes_[static_cast<size_t>(i)];
  RemoveSimObject(v);
  queryTree_->destroyProxy(v.proxy, nullptr);
  if (v.body) v.body->shapeDirty_ = true;
  // Both lists are later used to index volumes_ through volumeIndex_, so an entry left behind
  // would index with -1.
  std::erase(hot_, &c);
  std::erase(dirty_, &c);
  c.transform().Unwatch();
  const auto on = volumesOf_.find(&c.transform());
  // Walks the links themselves rather than the colliders, so unhooking the first volume needs no
  // special case.
  Collider** link = &on->second;
  while (*link != &c) link = &(*link)->nextOnTransform_;
  *link = c.nextOnTransform_;
  if (!on->second) volumesOf_.erase(on);
  // The last volume fills the gap and takes over its index: removing A from A, B, C leaves C, B.
  // Indices and references to volumes therefore don't outlast a removal, and query results are
  // ordered by serial_ instead.
  if (static_cast<size_t>(i) + 1 != volumes_.size()) {
    v = std::move(volumes_.back());
    v.collider->volumeIndex_ = i;
  }
  volumes_.pop_back();
  c.volumeIndex_ = -1;
}

void PhysicsWorld::MarkDirty(Collider& c) {
  Volume& v = volumes_[static_cast<size_t>(c.volumeIndex_)];
  // The flag stops repeated changes from piling up entries. SyncForQuery clears it without
  // touching dirty_, so a later change can add a second entry, which SyncTransforms skips. The
  // collider must be in the world, as its index is used unchecked.
  if (v.dirty) return;
  v.dirty = true;
  dirty_.push_back(&c);
}

void PhysicsWorld::ReadWatch() {
  // The lookup has no check for a missing entry: it relies on Add and Remove keeping the watches
  // and volumesOf_ in step, so that a watched transform has at least one volume listed.
  watch_.Read([this](const Transform& t) {
    for (Collider* c = volumesOf_.find(&t)->second; c; c = c->nextOnTransform_) MarkDirty(*c);
  });
}

// Whether a volume's chain or settings differ from its last sync: one that moved and came back
// has not changed.
bool PhysicsWorld::Changed(const Volume& v) const {
  const Collider& c = *v.collider;
  if (c.center != v.localCenter || c.isTrigger() != v.trigger ||
      c.LocalHalfExtents() != v.localHalf)
    return true;
  // The chain runs from the object up to its root. A changed parent returns at once, before the
  // ancestors recorded above the old parent are read.
  for (const Link& l : v.chain) {
    const Transform& t = *l.transform;
    if (t.localPosition() != l.localPosition || t.localRotation() != l.localRotation ||
        t.localScale() != l.localScale || t.parent() != l.parent)
      return true;
  }
  return false;
}

void PhysicsWorld::Resync(Volume& v) {
  const Collider& c = *v.collider;
  const Transform& t = c.transform();
  // The chain always holds at least the object's own transform after a sync, so an empty one marks
  // a volume that was never synced.
  const bool fresh = v.chain.empty();
  v.chain.clear();
  for (const Transform* p = &t; p; p = p->parent())
    v.chain.push_back({p, p->parent(), p->localPosition(), p->localRotation(), p->localScale()});

  v.movedFrame = scene_.clock.frameCount;
  const Vec3 scale = glm::abs(t.lossyScale());
  const Vec3 localHalf = c.LocalHalfExtents();
  // Compared before the lines below overwrite the old values. A plain move or turn leaves this
  // false and takes the cheaper path at the end.
  const bool shapeChanged = fresh || scale != v.scale || localHalf != v.localHalf ||
                            c.center != v.localCenter || c.isTrigger() != v.trigger;
  v.localCenter = c.center;
  v.localHalf = localHalf;
  v.trigger = c.isTrigger();
  v.scale = scale;
  v.centre = t.TransformPoint(c.center);
  v.rotation = t.rotation();
  v.axes = glm::mat3_cast(v.rotation);
  Vec3 reach;
  if (c.shape() == Collider::Shape::Sphere) {
    // A sphere stays a sphere under uneven scale and takes the largest factor: radius 0.5 with
    // scale (1, 3, 2) becomes 1.5.
    v.half = Vec3(localHalf.x * MaxComponent(scale));
    reach = v.half;
  } else {
    v.half = localHalf * scale;
    // The world bounds of a turned box add up how far each of its axes reaches. Half extents (1,
    // 2, 1) turned by 90 degrees about z reach (2, 1, 1).
    reach = glm::abs(v.axes[0]) * v.half.x + glm::abs(v.axes[1]) * v.half.y +
            glm::abs(v.axes[2]) * v.half.z;
  }
  queryTree_->setAabb(v.proxy, ToBt(v.centre - reach), ToBt(v.centre + reach), nullptr);

  // A volume on a body has no static object to move; a changed shape is only noted, and
  // PrepareBodies rebuilds the compound before the next step.
  if (v.body) {
    if (shapeChanged) v.body->shapeDirty_ = true;
    return;
  }
  // Size, flags and filter group are fixed when the object is made, so a change to them needs a
  // new one.
  if (shapeChanged || !v.simObject) {
    RefreshSimObject(v);
    return;
  }
  v.simObject->setWorldTransform(ToBt(v.centre, v.rotation));
  dynamics_->updateSingleAabb(v.simObject.get());
  // The bounds were just computed for the new pose, so updateAabbs can reuse them.
  v.simObject->setUserIndex2(kBoundsFresh);
  if (!v.trigger) WakeBodies();  // bodies resting on it must notice it moved
}

void PhysicsWorld::RefreshSimObject(Volume& v) {
  RemoveSimObject(v);
  // For a volume that has joined a body, dropping its static object is all there is to do; the
  // body's compound shape stands in for it.
  if (v.body) return;
  v.simShape = MakeShape(v.collider->shape(), v.half);
  v.simObject = std::make_unique<btCollisionObject>();
  v.simObject->setCollisionShape(v.simShape.get());
  v.simObject->setWorldTransform(ToBt(v.centre, v.rotation));
  v.simObject->setUserPointer(v.collider);
  v.simObject->setUserIndex(kVolumeObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still records contacts with such an object but doesn't push bodies away, and ApplyZones
  // reads those contacts.
  if (v.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  v.simObject->setCollisionFlags(flags);
  // Static volumes meet only dynamic bodies; triggers too, for the zones.
  const int group = v.trigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
  // The mask admits only the default group, where ApplySettings puts dynamic bodies. Kinematic
  // bodies join another group and so make no contacts with these volumes.
  dynamics_->addCollisionObject(v.simObject.get(), group, btBroadphaseProxy::DefaultFilter);
  if (!v.trigger) WakeBodies();
}

void PhysicsWorld::RemoveSimObject(Volume& v) {
  if (!v.simObject) return;
  // The object leaves the world before it is freed, and is freed before the shape it points to.
  dynamics_->removeCollisionObject(v.simObject.get());
  v.simObject.reset();
  v.simShape.reset();
  if (!v.trigger) WakeBodies();  // whatever rested on it falls
}

void PhysicsWorld::SyncTransforms() {
  const long now = scene_.clock.frameCount;
  ReadWatch();
  const auto byIndex = [](const Collider* a, const Collider* b) {
    return a->volumeIndex_ < b->volumeIndex_;
  };
  // In the order of the volumes, as Bullet must see their moves.
  std::sort(dirty_.begin(), dirty_.end(), byIndex);
  for (Collider* c : dirty_) {
    Volume& v = volumes_[static_cast<size_t>(c->volumeIndex_)];
    if (!v.dirty) continue;  // a second entry, or checked by a query since
    v.dirty = false;
    // A mark only says that something was written; values equal to the last sync cost no update in
    // Bullet.
    if (!Changed(v)) continue;
    Resync(v);
    hot_.push_back(c);
  }
  dirty_.clear();
  // Every volume that moved recently moved at this check, at the last or since.
  std::erase_if(hot_, [&](const Collider* c) {
    // A volume that moved in frame 100 is dropped once the frame count reaches 100 + kHotFrames.
    return now - volumes_[static_cast<size_t>(c->volumeIndex_)].movedFrame >= kHotFrames;
  });
  std::sort(hot_.begin(), hot_.end(), byIndex);
  // A volume that was already hot has just been added a second time; unique only drops neighbours,
  // hence the sort before it.
  hot_.erase(std::unique(hot_.begin(), hot_.end()), hot_.end());
  checkedFrame_ = now;
}

void PhysicsWorld::SyncForQuery() {
  // The first query after a step, or in a frame not yet checked, goes through all marked volumes.
  // Later ones look only at the hot list; a marked volume outside it keeps its mark and its entry
  // for the next full check.
  if (checkedFrame_ != scene_.clock.frameCount) {
    SyncTransforms();
    return;
  }
  ReadWatch();
  if (dirty_.empty()) return;
  for (Collider* c : hot_) {
    Volume& v = volumes_[static_cast<size_t>(c->volumeIndex_)];
    if (!v.dirty) continue;
    v.dirty = false;
    if (Changed(v)) Resync(v);
  }
}

// ---- bodies ----

Rigidbody* PhysicsWorld::BodyOf(const GameObject& obj) const {
  // Looks only at the object itself, not at its parents; if it has several bodies, the one added
  // first wins.
  for (Rigidbody* b : bodies_)
    if (&b->gameObject() == &obj) return b;
  return nullptr;
}

void PhysicsWorld::Add(Rigidbody& b) {
  bodies_.push_back(&b);
  b.body_->setUserPointer(&b);
  b.body_->setUserIndex(kBodyObject);
  // Forces RebuildShape to run before ApplySettings, which reads the compound shape and is what
  // puts the body into the simulation at the next step.
  b.shapeDirty_ = true;
  for (Volume& v : volumes_) {
    if (&v.collider->gameObject() != &b.gameObject() || v.body) continue;
    v.body = &b;
    // With its body set, the volume only loses its static object here.
    RefreshSimObject(v);
  }
}

void PhysicsWorld::Remove(Rigidbody& b) {
  if (b.inWorld_) dynamics_->removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
  for (Volume& v : volumes_) {
    if (v.body != &b) continue;
    // The body has already left bodies_, so this finds another one on the same object or null;
    // with null, RefreshSimObject makes the volume static again.
    v.body = BodyOf(b.gameObject());
    if (v.body) v.body->shapeDirty_ = true;
    RefreshSimObject(v);
  }
}

void PhysicsWorld::WakeBodies() {
  // Kinematic bodies are left out because ApplySettings already keeps them from falling asleep.
  for (Rigidbody* b : bodies_)
    if (b->inWorld_ && !b->appliedKinematic_) b->body_->activate(true);
}

void PhysicsWorld::RebuildShape(Rigidbody& b) {
  auto shape = std::make_unique<btCompoundShape>();
  std::vector<std::unique_ptr<btCollisionShape>> children;
  for (const Volume& v : volumes_) {
    // Triggers are left out, since a solid child would make the body collide with what should pass
    // through.
    if (v.body != &b || v.trigger) continue;
    children.push_back(MakeShape(v.collider->shape(), v.half));
    shape->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(v.localCenter * v.scale)),
                         children.back().get());
  }
  // The body leaves the world while its shape changes; ApplySettings has to follow, as it works
  // out the mass again and puts the body back.
  if (b.inWorld_) dynamics_->removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  // Bullet keeps plain pointers, so the order matters: the body is switched to the new shape
  // before the old compound is freed, and the old compound goes before its children.
  b.body_->setCollisionShape(shape.get());
  b.shape_ = std::move(shape);
  b.childShapes_ = std::move(children);
  b.shapeDirty_ = false;
  b.appliedMass_ = -1.f;  // the inertia follows the shape
}

void PhysicsWorld::ApplySettings(Rigidbody& b) {
  btRigidBody& body = *b.body_;
  if (b.isKinematic != b.appliedKinematic_ || b.mass != b.appliedMass_) {
    if (b.inWorld_) dynamics_->removeRigidBody(&body);  // its filter group changes
    b.inWorld_ = false;
    if (b.isKinematic) {
      body.setMassProps(0.f, btVector3(0, 0, 0));
      // Kinematic, not static: Bullet then derives its velocity from how far it was moved.
      body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      // Bullet reads a mass of 0 as an immovable body, so zero or negative masses are raised to a
      // tiny one.
      const float mass = std::max(b.mass, 1e-4f);
      btVector3 inertia(mass, mass, mass);  // a body without solid colliders spins like a unit box
      if (b.shape_->getNumChildShapes() > 0) b.shape_->calculateLocalInertia(mass, inertia);
      body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(mass, inertia);
      body.updateInertiaTensor();
      // Forced, because a plain state change would not leave the DISABLE_DEACTIVATION state of a
      // body that was kinematic.
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0.f);
    }
    b.appliedKinematic_ = b.isKinematic;
    b.appliedMass_ = b.mass;
    b.appliedGravity_ = !b.useGravity;  // rejoining the world may reset gravity: apply it again
  }
  if (b.useGravity != b.appliedGravity_) {
    if (b.useGravity)
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag keeps addRigidBody from setting the world's gravity again, so both are settled
    // before the body rejoins below.
    body.setGravity(btVector3(0.f, b.useGravity ? kGravity : 0.f, 0.f));
    b.appliedGravity_ = b.useGravity;
  }
  if (b.drag != b.appliedDrag_ || b.angularDrag != b.appliedAngularDrag_) {
    body.setDamping(Damping(b.drag), Damping(b.angularDrag));
    b.appliedDrag_ = b.drag;
    b.appliedAngularDrag_ = b.angularDrag;
  }
  if (!b.inWorld_) {
    // Kinematic bodies pair only with dynamic ones; dynamic bodies accept any partner whose own
    // mask admits them.
    if (b.isKinematic)
      dynamics_->addRigidBody(&body, btBroadphaseProxy::KinematicFilter,
                              btBroadphaseProxy::DefaultFilter);
    else
      dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter,
                              btBroadphaseProxy::AllFilter);
    b.inWorld_ = true;
  }
}

void PhysicsWorld::PrepareBodies() {
  for (Rigidbody* b : bodies_) {
    // The order matters: a rebuild takes the body out of the world, and ApplySettings brings it
    // back with inertia for the new shape.
    if (b->shapeDirty_) RebuildShape(*b);
    ApplySettings(*b);
    btRigidBody& body = *b->body_;
    const Transform& t = b->transform();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    if (b->isKinematic) {
      body.setWorldTransform(ToBt(position, rotation));
      // Forces don't act on a kinematic body, and keeping them would release them all at once when
      // it turns dynamic.
      b->pendingForce_ = b->pendingImpulse_ = Vec3(0.f);
      continue;
    }
    // A transform that differs from what WriteBack stored was moved by other code, so the body
    // jumps there, keeping its velocity. If they are equal, Bullet's own pose is kept and a
    // resting body may sleep on.
    if (position != b->writtenPosition_ || rotation != b->writtenRotation_) {
      body.setWorldTransform(ToBt(position, rotation));
      body.setInterpolationWorldTransform(body.getWorldTransform());
      body.activate(true);
    }
    if (b->pendingForce_ != Vec3(0.f)) {
      body.applyCentralForce(ToBt(b->pendingForce_));
      body.activate(true);
    }
    if (b->pendingImpulse_ != Vec3(0.f)) {
      body.applyCentralImpulse(ToBt(b->pendingImpulse_));
      body.activate(true);
    }
    b->pendingForce_ = b->pendingImpulse_ = Vec3(0.f);
  }
}

void PhysicsWorld::ApplyZones() {
  if (zones_.empty()) return;
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* bodyObj = m->getBody0();
    const btCollisionObject* volumeObj = m->getBody1();
    // Bullet may list the pair either way round; the body is wanted first.
    if (bodyObj->getUserIndex() != kBodyObject) std::swap(bodyObj, volumeObj);
    if (bodyObj->getUserIndex() != kBodyObject || volumeObj->getUserIndex() != kVolumeObject)
      continue;
    const auto* volume = static_cast<const Collider*>(volumeObj->getUserPointer());
    auto* body = static_cast<Rigidbody*>(bodyObj->getUserPointer());
    if (!volume->isTrigger() || body->appliedKinematic_) continue;
    bool inside = false;
    for (int k = 0; k < m->getNumContacts() && !inside; ++k)
      inside = m->getContactPoint(k).getDistance() <= 0.f;
    if (!inside) continue;
    for (const VelocityZone* z : zones_) {
      if (&z->gameObject() != &volume->gameObject()) continue;
      // Replaces the velocity rather than adding to it, so with several zones on one object the
      // last one added wins. It takes effect from the next step, as the current one is already
      // done.
      body->body_->setLinearVelocity(ToBt(z->velocity));
      body->body_->activate(true);
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* b : bodies_) {
    // A kinematic body takes its pose from the transform, not the other way round, and a sleeping
    // one has nothing new to write.
    if (b->appliedKinematic_ || !b->body_->isActive()) continue;
    const btTransform& pose = b->body_->getWorldTransform();
    Transform& t = b->transform();
    t.SetPosition(ToVec(pose.getOrigin()));
    t.SetRotation(ToQuat(pose.getRotation()));
    // Read back: under a parent the round trip is not exact, and must not look like a teleport.
    b->writtenPosition_ = t.position();
    b->writtenRotation_ = t.rotation();
  }
}

void PhysicsWorld::Add(VelocityZone& z) { zones_.push_back(&z); }

void PhysicsWorld::Remove(VelocityZone& z) {
  zones_.erase(std::remove(zones_.begin(), zones_.end(), &z), zones_.end());
}

void PhysicsWorld::RunFrame(Scene& scene) {
  SyncTransforms();
  pendingTime_ += scene.clock.deltaTime;
  // A frame of exactly one step must not lose it to rounding.
  const float slack = kFixedStep * 1e-3f;
  int steps = 0;
  // The slack can leave pendingTime_ below zero by up to a thousandth of a step, which the next
  // frame's time makes up for.
  while (pendingTime_ + slack >= kFixedStep && steps < kMaxStepsPerFrame) {
    pendingTime_ -= kFixedStep;
    ++steps;
  }
  // Drops the backlog after a long frame: with three steps still owed, one is kept, so slow frames
  // can't pile up ever more work.
  if (steps == kMaxStepsPerFrame) pendingTime_ = std::min(pendingTime_, kFixedStep);
  // Pending forces and impulses are left untouched here and wait for a frame that does step.
  if (steps == 0) return;
  PrepareBodies();
  for (int i = 0; i < steps; ++i) {
    // With 0 substeps Bullet advances by exactly the time given, as one step, without keeping time
    // of its own; pendingTime_ does that.
    dynamics_->stepSimulation(kFixedStep, 0, kFixedStep);
    ApplyZones();
  }
  WriteBack();
  // Bodies just moved, some perhaps after long rest: the next query checks every volume.
  checkedFrame_ = -1;
}

// ---- queries ----

template <typename Keep>
std::vector<Collider*> PhysicsWorld::Overlap(const Vec3& centre, float radius, Keep keep) {
  const FrameProfile::Scope timed(scene_.profile, typeid(PhysicsWorld));
  SyncForQuery();
  const float r = std::max(radius, 0.f);
  candidates_.clear();
  CollectCandidates collect(candidates_);
  // Tests bounds only, so the candidates may include volumes that the sphere misses.
  queryTree_->aabbTest(ToBt(centre - r), ToBt(centre + r), collect);
  std::vector<Collider*> found;
  for (Collider* c : candidates_) {
    if (!keep(*c)) continue;
    const Volume& v = volumes_[static_cast<size_t>(c->volumeIndex_)];
    bool touches;
    if (c->shape() == Collider::Shape::Sphere) {
      const Vec3 d = centre - v.centre;
      const float reach = r + v.half.x;
      touches = glm::dot(d, d) <= reach * reach;
    } else {
      // Into the box's own axes; the transpose undoes the rotation. Clamping gives the nearest
      // point of the box: with half extents of 1, local (3, 0.5, 0) leaves (2, 0, 0) outside,
      // touched from a radius of 2 on. A centre inside leaves zero.
      const Vec3 local = glm::transpose(v.axes) * (centre - v.centre);
      const Vec3 outside = local - glm::clamp(local, -v.half, v.half);
      touches = glm::dot(outside, outside) <= r * r;
    }
    if (touches) found.push_back(c);
  }
  // The tree's order depends on how it is balanced, so the results are put in the order of first
  // awake.
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
  return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius) {
  return Overlap(centre, radius, [](const Collider&) { return true; });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius,
                                                   std::string_view tag) {
  return Overlap(centre, radius, [tag](const Collider& c) { return c.gameObject().tag == tag; });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  const float dirLength = glm::length(ray.direction);
  const float length = std::min(maxDistance, kRayCap);
  // Written as negated comparisons so that a NaN length is turned away as well.
  if (!(dirLength > 0.f) || !(length > 0.f)) return hits;
  const FrameProfile::Scope timed(scene_.profile, typeid(PhysicsWorld));
  SyncForQuery();
  const Vec3 dir = ray.direction / dirLength;
  candidates_.clear();
  CollectRayCandidates collect(candidates_, dir, length);
  queryTree_->rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * length), collect);
  for (Collider* c : candidates_) {
    const Volume& v = volumes_[static_cast<size_t>(c->volumeIndex_)];
    float distance;
    Vec3 normal;
    if (c->shape() == Collider::Shape::Sphere) {
      // Solves for the nearer crossing: a ray from 5 units before the centre of a sphere of radius
      // 1 has b = -5, cc = 24 and disc = 1, so it hits at distance 4.
      const Vec3 oc = ray.origin - v.centre;
      const float b = glm::dot(oc, dir);
      const float cc = glm::dot(oc, oc) - v.half.x * v.half.x;
      const float disc = b * b - cc;
      if (cc < 0.f || disc < 0.f) continue;  // starts inside, or passes by
      distance = -b - std::sqrt(disc);
      if (distance < 0.f) continue;  // behind the origin
      normal = v.half.x > 0.f ? (ray.origin + dir * distance - v.centre) / v.half.x : -dir;
    } else {
      const glm::mat3 toLocal = glm::transpose(v.axes);
      const Vec3 o = toLocal * (ray.origin - v.centre);
      const Vec3 d = toLocal * dir;
      // Narrows the stretch of ray that lies between each pair of faces. With half extents of 1,
      // origin (-3, 0, 0) and direction (1, 0, 0), x gives 2 to 4, so the ray enters at 2 through
      // axis 0.
      float enter = -std::numeric_limits<float>::infinity();
      float exit = std::numeric_limits<float>::infinity();
      int axis = -1;
      bool miss = false;
      for (int i = 0; i < 3 && !miss; ++i) {
        // Parallel to this pair of faces, the ray either runs between them all along or misses the
        // box.
        if (d[i] == 0.f) {
          miss = std::abs(o[i]) > v.half[i];
          continue;
        }
        float t1 = (-v.half[i] - o[i]) / d[i];
        float t2 = (v.half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
          enter = t1;
          axis = i;
        }
        exit = std::min(exit, t2);
      }
      // A negative entry means that the ray starts inside the box or the box lies behind it;
      // neither counts as a hit, as with spheres.
      if (miss || axis < 0 || enter < 0.f || enter > exit) continue;
      Vec3 n(0.f);
      // The normal of the face entered points against the ray.
      n[axis] = d[axis] > 0.f ? -1.f : 1.f;
      distance = enter;
      normal = v.axes * n;
    }
    // The tree tests bounds, and a shape can lie further along the ray than its bounds do.
    if (distance > length) continue;
    hits.push_back({ray.origin + dir * distance, normal, distance, c});
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance
                                    : a.collider->serial_ < b.collider->serial_;
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) {
  auto hits = RaycastAll(ray, maxDistance);
  // The hits are sorted by distance, so the first is the nearest; triggers count as hits too.
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace nf
