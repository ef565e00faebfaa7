#pragma once
// An engine file that knows the game.
#include "game/farm/Field.h"
