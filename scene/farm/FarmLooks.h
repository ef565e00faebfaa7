#pragma once
// How each producing kind looks and is called on the farm's scenery.
#include "engine/core/Math.h"
#include "game/core/FieldType.h"

// Models of a kind on its plot and in the hand. Crops have a young look and grow; animals and
// sea goods appear ripe, in their own colour on a shared heap.
struct KindLook {
  const char* young;  // empty: no young look
  const char* ripe;
  const char* produce;
  nf::Color tint;
};

KindLook LookOf(FieldType kind);
// The kind's name in the player's language set, for signs and boards.
const char* KindName(FieldType kind);
