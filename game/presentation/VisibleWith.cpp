/*
 * Copies the other object's active state onto this object's mesh each frame.
 */
#include "game/presentation/VisibleWith.h"

#include "engine/render/MeshRenderer.h"

void VisibleWith::LateUpdate() {
  if (auto* renderer = gameObject().GetComponent<nf::MeshRenderer>())
    renderer->visible = other_.activeInHierarchy();
}
