#pragma once
// The state of a planting plot.
#include <cstdint>

enum class LandStatus : int32_t { None = 0, Clear = 1, HaveSeed = 2, GrowUp = 3 };
