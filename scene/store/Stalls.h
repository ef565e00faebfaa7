#pragma once
// The store street's 13 stalls, each with its price spot, lock sign, model, keeper, counter and
// customer path, and the templates they load: the stall models, the customer and its 13 looks,
// and the counter coin.
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

class TheStore;

inline constexpr const char* kCustomerTemplate = "Prefabs/STORE/TheCustomer";
inline constexpr const char* kCounterCoinTemplate = "Prefabs/STORE/Cash3D";

void RegisterStoreTemplates();
// One stall, standing at world position `at`; record `storeIndex`, order number `myLevel`.
TheStore& BuildStall(nf::Scene& s, nf::Transform& parent, int storeIndex, int myLevel,
                     bool unlockByAd, nf::Vec3 at);
// The 13 stalls TheStore[0..12] in the street x -67..-23.5, z -75.5..-41: three rows in front of
// the shophouses, bought front row first. Registers the templates and points the area manager's
// coin and the store manager's customer at them when the scene has those.
void BuildStalls(nf::Scene& s, nf::Transform& storeRoot, nf::Transform& hudCanvas);
