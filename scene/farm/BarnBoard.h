#pragma once
// The board on an area's barn that lists the kinds the player grows and the barn's level.
#include "engine/core/Scene.h"
#include "game/core/SceneType.h"

class StoreOfFarm;

// Hangs under `parent`, which places and sizes it: the board stands up to about 9 units tall
// in its own units, and moves itself up and out as entries are added.
StoreOfFarm& BuildBarnBoard(nf::Scene& s, nf::Transform& parent, SceneType area);
