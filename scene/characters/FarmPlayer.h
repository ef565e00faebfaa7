#pragma once
// The farmers of the farm, the ranch and the seaside as the scene places them: body and model,
// the stack anchor on his back, the tools in his hands, the full-stack sign over his head, and
// the looks of the context button; the seaside's farmer also has his wading rings.
#include "engine/core/Math.h"

namespace nf {
class Scene;
class Transform;
}  // namespace nf
class Player;
class RanchPlayer;
class SeaPlayer;

// Under `farmRoot` at the farmer's start; the caller wires the references that live elsewhere
// in the scene (drop zones, barn pad and window, noodle factory, context button, tutorial).
Player& BuildFarmPlayer(nf::Scene& scene, nf::Transform& farmRoot);
// Under the area's root at `at` (local); wired like the farm's farmer.
RanchPlayer& BuildRanchPlayer(nf::Scene& scene, nf::Transform& ranchRoot, nf::Vec3 at);
SeaPlayer& BuildSeaPlayer(nf::Scene& scene, nf::Transform& seaRoot, nf::Vec3 at);
