#pragma once
// The barns, factories and delivery cars of the production areas, with the barn window and the
// factory popup on the heads-up canvas. The popups are shared: whichever builder runs first makes
// them, the others find them. Every piece is named after the field that holds it
// ("storeOfFarmTrigger", "nhaMayMi", "uIBarnManager", "ItemKho[Gia]"...).
#include <string>

#include "engine/core/Math.h"

namespace nf {
class GameObject;
class Scene;
class Sprite;
class Transform;
}  // namespace nf

// The farm barn at x −101..−96 by the north fence, the noodle factory west of it and the farm car
// on the road behind them.
void BuildFarmStorage(nf::Scene& scene, nf::Transform& farmRoot, nf::Transform& hudCanvas);
// The ranch barn in the north-east corner, the butter and cheese factories west of it and the
// ranch car.
void BuildRanchStorage(nf::Scene& scene, nf::Transform& ranchRoot, nf::Transform& hudCanvas);
// The seaside barn by the north shore and the seaside car.
void BuildSeaStorage(nf::Scene& scene, nf::Transform& seaRoot, nf::Transform& hudCanvas);
// A round pad on the ground at `world` whose ring the popup countdown sweeps away; the pad
// object itself goes to `padOut` when asked.
nf::Sprite& PopupPad(nf::Scene& scene, const std::string& name, nf::Transform& root, nf::Vec3 world,
                     nf::GameObject** padOut = nullptr);
