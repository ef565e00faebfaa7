#pragma once
// The scene's physics: the collision volumes that queries find, and the bodies that move.
//
// Queries (OverlapSphere, rays) see volumes where their transforms are now. The world watches
// the colliders' transforms and checks only the volumes whose chain or settings changed: the first
// query of a frame checks all of those, later ones only those that moved within the last
// kHotFrames frames, so a volume that had stood still for longer and moves between two queries
// of one frame is seen from the next frame on, or at once after SyncTransforms().
//
// At the physics stage the world steps its bodies on the frame's scaled time in fixed steps
// (time scale 0 stands them still) and writes the dynamic ones back to their transforms.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btBroadphaseProxy;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
struct btDbvtBroadphase;
class btDiscreteDynamicsWorld;
class btOverlappingPairCache;

namespace nf {

class Collider;
class Rigidbody;
class VelocityZone;

class PhysicsWorld : public SceneService {
 public:
  // The length of one simulation step; a frame runs as many as its scaled time holds.
  static constexpr float kFixedStep = 1.f / 60.f;
  // A long hitch is cut short rather than simulated step by step.
  static constexpr int kMaxStepsPerFrame = 8;
  static constexpr float kGravity = -9.81f;
  // How long a volume that moved stays checked by every query.
  static constexpr long kHotFrames = 60;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Stage FrameStage() const override { return Stage::Physics; }
  void RunFrame(Scene& scene) override;

  // The volumes whose shapes touch the sphere, in the order the colliders first woke.
  std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius);
  std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, std::string_view tag);
  // Every volume the ray enters within maxDistance, nearest first; a volume that holds the
  // ray's origin is not hit.
  std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                     float maxDistance = std::numeric_limits<float>::infinity());
  std::optional<RaycastHit> Raycast(const Ray& ray,
                                    float maxDistance = std::numeric_limits<float>::infinity());

  // Brings every volume to its transform and collider settings now.
  void SyncTransforms();

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class VelocityZone;

  // One transform a volume depends on (its own or an ancestor's), as it was at the last sync.
  struct Link {
    const Transform* transform;
    const Transform* parent;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale;
  };
  struct Volume {
    // What every check reads comes first.
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's
    // Collider settings at the last sync.
    Vec3 localCenter{0.f};
    Vec3 localHalf{0.f};
    bool trigger = false;
    bool dirty = false;  // its chain or settings changed since it was last checked
    long movedFrame = 0;
    std::vector<Link> chain;
    Rigidbody* body = nullptr;  // the body this volume shapes, if any
    btBroadphaseProxy* proxy = nullptr;
    // A static solid or trigger object in the simulation; none for a body's own volumes.
    std::unique_ptr<btCollisionShape> simShape;
    std::unique_ptr<btCollisionObject> simObject;
    // World shape: centre, axes and half extents (a sphere's radius in x).
    Vec3 centre{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::mat3 axes{1.f};
    Vec3 scale{1.f};
    Vec3 half{0.f};
  };

  uint64_t NextSerial() { return nextSerial_++; }
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  void Add(VelocityZone& z);
  void Remove(VelocityZone& z);

  // Before a query: all changed volumes on the frame's first, the recently moved ones after that.
  void SyncForQuery();
  // Marks the volumes of the transforms that changed since the last look.
  void ReadWatch();
  void MarkDirty(Collider& c);
  bool Changed(const Volume& v) const;
  void Resync(Volume& v);
  // Gives a volume its simulation object, or takes it away when a body owns the volume.
  void RefreshSimObject(Volume& v);
  void RemoveSimObject(Volume& v);
  Rigidbody* BodyOf(const GameObject& obj) const;
  void WakeBodies();

  void PrepareBodies();
  void RebuildShape(Rigidbody& b);
  void ApplySettings(Rigidbody& b);
  void ApplyZones();
  void WriteBack();

  template <typename Keep>
  std::vector<Collider*> Overlap(const Vec3& centre, float radius, Keep keep);

  std::unique_ptr<btCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> simBroadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  // Queries have their own tree: no pairs are kept, so moving a volume costs only its leaf.
  std::unique_ptr<btOverlappingPairCache> noPairs_;
  std::unique_ptr<btDbvtBroadphase> queryTree_;

  Scene& scene_;
  std::vector<Volume> volumes_;
  TransformWatch watch_;
  // The volumes of each watched transform, the first of each in volumesOf_, the rest chained.
  std::unordered_map<const Transform*, Collider*> volumesOf_;
  std::vector<Collider*> dirty_;  // every dirty volume, and some checked since
  std::vector<Collider*> hot_;    // moved within kHotFrames at the last full check
  long checkedFrame_ = -1;        // frame of the last full check
  std::vector<Rigidbody*> bodies_;
  std::vector<VelocityZone*> zones_;
  std::vector<Collider*> candidates_;  // scratch of every query
  uint64_t nextSerial_ = 1;
  float pendingTime_ = 0.f;
};

}  // namespace nf
