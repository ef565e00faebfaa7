#pragma once
// The farm's farmer as the scene places him: body and model, the stack anchor on his back, the
// tools in his hands, the full-stack sign over his head, and the looks of his context button.
namespace nf {
class Scene;
class Transform;
}  // namespace nf
class Player;

// Under `farmRoot` at the farmer's start; the caller wires the references that live elsewhere
// in the scene (drop zones, barn pad and window, noodle factory, context button, tutorial).
Player& BuildFarmPlayer(nf::Scene& scene, nf::Transform& farmRoot);
