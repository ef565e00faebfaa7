#pragma once
// The body-less produce pieces that carried stacks are made of, one template per kind, and
// the paths that the area manager's FruitListNoBody lists.
#include <string>

#include "game/core/FieldType.h"

// "Prefabs/FRUIT_NOBODY/<Kind>" for kinds 0 to 16; empty for the others.
std::string CarriedPieceTemplate(FieldType kind);
// Registers every carried piece's template (idempotent).
void RegisterCarriedPieces();
