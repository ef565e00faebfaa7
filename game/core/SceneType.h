#pragma once
// The five areas of the one scene.
#include <cstdint>

enum class SceneType : int32_t { Farm = 0, Ranch = 1, Sea = 2, Store = 3, Bar = 4 };
