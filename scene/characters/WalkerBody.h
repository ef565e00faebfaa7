#pragma once
// The body the farm's farmer and the store street's walker share, and the parts hung on them.
#include <string>

#include "engine/core/Math.h"

namespace nf {
class GameObject;
class Rigidbody;
class Scene;
class Transform;
}  // namespace nf
class Animator;

struct WalkerBody {
  nf::GameObject& root;
  nf::Rigidbody& rig;
  // The "Body" part the farmer model shows in; what he holds hangs on it.
  nf::GameObject& look;
  Animator& animator;
};

// `name` under `parent` at `at`, scaled uniformly, showing `model` when one is named.
nf::GameObject& Part(nf::Scene& s, const std::string& name, nf::Transform& parent, nf::Vec3 at,
                     const std::string& model = {}, float scale = 1.f);
// A walker `name` under `parent` at `at`: a root the steering moves (kinematic, without
// gravity), and in it an "animator" model (`look`) that turns to face the walk.
WalkerBody BuildWalkerBody(nf::Scene& s, const std::string& name, nf::Transform& parent,
                           nf::Vec3 at, const std::string& look = "farmer");
