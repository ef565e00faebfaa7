#pragma once
// The farm's farmer belongs to the characters; the flow's code reaches him under this path too.
#include "game/characters/Player.h"
