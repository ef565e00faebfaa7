#pragma once
// The store street's manager as the scene places it: the walker with his body and arrows in
// the street (the area's camera rig follows him), and on the heads-up canvas the stall upgrade
// popup, the out-of-stock notice, the thief alarm banner and the store stock panel.
namespace nf {
class GameObject;
class Scene;
class Transform;
}  // namespace nf

// Under `storeRoot` (the street) and `hudCanvas`; the stock panel joins the area manager's store
// list when there is an area manager.
void BuildStoreManager(nf::Scene& scene, nf::Transform& storeRoot, nf::Transform& hudCanvas);

// Points the walker's tutorial at the front of the first stall (buy, then upgrade), the second
// (locked) and the first stall's counter coins, and hangs the floating arrows over them.
void PointStoreTutorial(nf::GameObject& firstStall, nf::GameObject& secondStall,
                        nf::GameObject& firstCoins);
