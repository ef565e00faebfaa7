#pragma once
// The farmers of the farm, the ranch and the seaside as the scene places them: body and model,
// the stack anchor on his back, the tools in his hands, the full-stack sign over his head, and
// the looks of the context button; the seaside's farmer also has his wading rings.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/SceneType.h"

namespace nf {
class Scene;
class Transform;
}  // namespace nf
class MainPlayer;
class Player;
class RanchPlayer;
class SeaPlayer;

struct WalkerBody;

// What a walker who farms wears: the tools in his hands (the first `tools` of seed bags,
// watering can and sickle, hidden), the full-stack sign over his head and his carried stack on
// an anchor on his back.
struct WorkOutfit {
  std::vector<nf::Handle<nf::GameObject>> tools;
  nf::GameObject& maxText;
  MainPlayer& stack;
};
WorkOutfit DressForWork(nf::Scene& s, const WalkerBody& walker, SceneType area, size_t tools);

// Under `farmRoot` at the farmer's start; the caller wires the references that live elsewhere
// in the scene (drop zones, barn pad and window, noodle factory, context button, tutorial).
Player& BuildFarmPlayer(nf::Scene& scene, nf::Transform& farmRoot);
// Under the area's root at `at` (local); wired like the farm's farmer.
RanchPlayer& BuildRanchPlayer(nf::Scene& scene, nf::Transform& ranchRoot, nf::Vec3 at);
SeaPlayer& BuildSeaPlayer(nf::Scene& scene, nf::Transform& seaRoot, nf::Vec3 at);
