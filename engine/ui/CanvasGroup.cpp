/*
 * Multiplies the opacity of enabled groups from an object up to the root, giving 1 without any.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace nf {

float CanvasGroup::AlphaAt(const GameObject& obj) {
  float a = 1.f;
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

}  // namespace nf
