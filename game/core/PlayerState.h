#pragma once
// The work mode shared by the farmers and the workers.
#include <cstdint>

enum class PlayerState : int32_t { Normal = 0, Seeding = 1, Spraying = 2, Harvesting = 3 };
