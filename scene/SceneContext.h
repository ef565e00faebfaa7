#pragma once
// What every part of the scene builder shares: the scene, the area manager being filled in, the
// parents that areas and the interface hang under, and how the main camera frames each area.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class Brothery;
class Farmer;
class GameManager;
class PlayerStore;

// Where the main camera stands for an area, and the sky behind it.
struct AreaFraming {
  nf::Vec3 position{0.f};
  nf::Vec3 eulerDegrees{0.f};
  float orthographicSize = 14.5f;
  nf::Color sky;
  // The walker the camera follows here (none: the framing stands still, as in the bar). The
  // framing is where the camera stands while he is at his start.
  nf::Handle<nf::GameObject> follow;
};

struct SceneContext {
  nf::Scene& scene;
  // Still inactive while the scene is built, so its Init sees every reference filled in.
  GameManager& gameManager;
  // The five areas hang under this one.
  nf::Transform& world;
  // The heads-up display's canvas.
  nf::Transform& hud;
  // Indexed by SceneType.
  std::array<AreaFraming, 5> framing{};
  // The store walker, whom the store area makes and the interface's popups freeze.
  nf::Handle<PlayerStore> playerStore;
  // The bar's controller, whose quit confirmation lives on the interface.
  nf::Handle<Brothery> brothery;
};

void BuildFarmArea(SceneContext& ctx);
void BuildRanchArea(SceneContext& ctx);
void BuildSeaArea(SceneContext& ctx);
void BuildStoreArea(SceneContext& ctx);
void BuildBarArea(SceneContext& ctx);
void BuildHud(SceneContext& ctx);
// The board beside each production area's barn, linked to the barn window, and the icons on it
// that unloaded pieces fly to.
void HangBarnBoards(SceneContext& ctx);
// After the interface exists: the three vendors and the sell popup they share.
void BuildVendors(SceneContext& ctx);
// The gift box on the street and its offers; on the interface, after the coin counter.
void BuildGiftBoxes(SceneContext& ctx);
// The launch cover and the welcome-back popup, over everything.
void BuildOfflineReward(SceneContext& ctx);
// After the interface exists: hands the walkers what lives elsewhere in the scene.
void WireFarmArea(SceneContext& ctx);
void WireRanchArea(SceneContext& ctx);
void WireSeaArea(SceneContext& ctx);
void WireStoreArea(SceneContext& ctx);
// What every area's farmer is handed alike: his area's barn zone and pad, the barn window, the
// context button and the camera.
void WireFarmer(SceneContext& ctx, Farmer& farmer, nf::Transform& areaRoot);
// The first object of that name under `root`.
nf::GameObject* Under(nf::Transform& root, const char* name);

// The outdoor areas' camera: tipped down, looking along +z, from this far off the point it frames.
inline const nf::Vec3 kCameraAngles(50.f, 0.f, 0.f);
inline const nf::Vec3 kCameraOffset = nf::Vec3(0.f, 0.766f, -0.643f) * 40.f;
