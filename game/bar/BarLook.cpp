/*
 * Recolours a prop or moves it to a new parent; the reparenting comes first because the local
 * position and scale are relative to that parent.
 */
#include "game/bar/BarLook.h"

#include "engine/render/MeshRenderer.h"

void BarLook::Tint(nf::GameObject* obj, nf::Color color) {
  if (!obj) return;
  for (nf::MeshRenderer* mesh : obj->GetComponentsInChildren<nf::MeshRenderer>(true))
    mesh->tint = color;
}

void BarLook::PlaceUnder(nf::GameObject& obj, nf::GameObject& parent, nf::Vec3 localPosition,
                         float scale) {
  obj.transform().SetParent(&parent.transform(), false);
  obj.transform().SetLocalPosition(localPosition);
  obj.transform().SetLocalScale(nf::Vec3(scale));
}
