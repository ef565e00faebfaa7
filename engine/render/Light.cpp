/*
 * Finds the main light by a fresh scene search each call.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"

namespace nf {

Light* Light::Main(const Scene& scene) { return scene.FindObjectOfType<Light>(); }

}  // namespace nf
