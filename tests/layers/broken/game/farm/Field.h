#pragma once
// A farm file that reaches up to the area manager.
#include "game/flow/Manager.h"
