/*
 * Each frame, three parallel rays collect the obstacle models that hide the followed walker, and a
 * list of fading models is updated from them. A model joins the list when it is first hit, moves
 * toward kFaded while it is hit and toward opaque otherwise, and leaves once its alpha is back at
 * 1. The alpha lives in the mesh's own tint, so the list holds only a handle and this frame's
 * mark.
 */
#include "game/characters/OccluderFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CameraFollow.h"
#include "game/core/Tag.h"

namespace {
// Feet, waist and head of a walker, over his root.
constexpr float kHeights[] = {0.3f, 1.3f, 2.4f};
constexpr float kReach = 60.f;
}  // namespace

std::vector<nf::MeshRenderer*> OccluderFade::InTheWay(CameraFollow& follow) const {
  std::vector<nf::MeshRenderer*> found;
  nf::GameObject* walker = follow.target.Get();
  nf::Camera* camera = follow.mainCamera.Get();
  // With no walker to show, the empty list lets every faded model come back.
  if (!walker || !camera || !walker->activeInHierarchy()) return found;
  auto& physics = scene().Service<nf::PhysicsWorld>();
  // One direction serves all the rays: against the camera's view, not toward its position.
  const nf::Vec3 toCamera = -camera->transform().forward();
  for (float height : kHeights) {
    const nf::Ray ray{walker->transform().position() + nf::Vec3(0, height, 0), toCamera};
    for (const nf::RaycastHit& hit : physics.RaycastAll(ray, kReach)) {
      if (!hit.collider || !hit.collider->gameObject().CompareTag(Tag::Obstacle)) continue;
      nf::Transform* model = hit.collider->transform().parent();
      nf::MeshRenderer* mesh =
          model ? model->gameObject().GetComponent<nf::MeshRenderer>() : nullptr;
      if (mesh && std::find(found.begin(), found.end(), mesh) == found.end()) found.push_back(mesh);
    }
  }
  return found;
}

void OccluderFade::LateUpdate() {
  auto* follow = gameObject().GetComponent<CameraFollow>();
  const std::vector<nf::MeshRenderer*> inTheWay =
      follow ? InTheWay(*follow) : std::vector<nf::MeshRenderer*>{};
  // Marks are cleared first, so a model no ray hits this frame turns back toward opaque.
  for (Fading& f : fading_) f.inTheWay = false;
  for (nf::MeshRenderer* mesh : inTheWay) {
    auto it = std::find_if(fading_.begin(), fading_.end(),
                           [mesh](const Fading& f) { return f.mesh == mesh; });
    if (it == fading_.end())
      fading_.push_back({mesh, true});
    else
      it->inTheWay = true;
  }
  // The whole fade of 0.65 takes a sixth of a second: at 0.02 s a frame the step is 0.078.
  const float step = kRate * (1.f - kFaded) * nf::Time::deltaTime();
  for (Fading& f : fading_) {
    if (nf::MeshRenderer* mesh = f.mesh.Get())
      mesh->tint.a =
          f.inTheWay ? std::max(kFaded, mesh->tint.a - step) : std::min(1.f, mesh->tint.a + step);
  }
  // A model that is opaque again, or gone (a stall's model is replaced when it is upgraded).
  std::erase_if(fading_, [](const Fading& f) { return !f.mesh || f.mesh->tint.a >= 1.f; });
}
