#include "scene/characters/WalkerBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Animator.h"

namespace {

constexpr float kModelScale = 1.7f;
constexpr float kShadow = 1.3f;

}  // namespace

nf::GameObject& Part(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec3 at,
                     const std::string& model, float scale) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalScale(nf::Vec3(scale));
  if (!model.empty()) o.AddComponent<nf::MeshRenderer>(model);
  return o;
}

WalkerBody BuildWalkerBody(nf::Scene& s, const std::string& name, nf::Transform& parent,
                           nf::Vec3 at, const std::string& lookModel) {
  nf::GameObject& root = Part(s, name, parent, at);
  auto& rig = root.AddComponent<nf::Rigidbody>();
  rig.isKinematic = true;
  rig.useGravity = false;
  root.AddComponent<nf::SphereCollider>(nf::Vec3(0, 0.6f, 0), 0.5f);
  // A soft shadow at his feet, which stays flat on the ground whichever way he faces.
  Part(s, "shadow", root.transform(), nf::Vec3(0, 0.06f, 0), "shadow_blob", kShadow);
  // The model turns to face the walk; the root, which the camera follows, never turns.
  nf::GameObject& model = Part(s, "animator", root.transform(), nf::Vec3(0.f), {}, kModelScale);
  model.transform().SetLocalRotation(nf::EulerDegrees(0, 180, 0));
  nf::GameObject& look = Part(s, "Body", model.transform(), nf::Vec3(0.f), lookModel);
  auto& animator = model.AddComponent<Animator>();
  animator.body = &look;
  return {root, rig, look, animator};
}
