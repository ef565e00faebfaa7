#pragma once
// The street's thief, his spawner and the guard a gift-box offer hires, with the loot's coin
// template and the on-screen marker that points at a thief at work.
#include "engine/core/Scene.h"

class TheSecurity;

inline constexpr const char* kDropCoinTemplate = "Prefabs/STORE/CashDrop";

// The marker on the interface, hidden; built before the store's popups so that they cover it.
nf::GameObject& BuildThiefMarker(nf::Scene& s, nf::Transform& hudCanvas);
// After the stalls: the spawner watching them all, its thief at the street's east end and the
// guard, hidden until an offer shows him.
TheSecurity& BuildThieves(nf::Scene& s, nf::Transform& storeRoot, nf::Transform& hudCanvas);
