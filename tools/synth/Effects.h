#pragma once
// The recipe of every sound effect, levelled and ready to write.
#include <optional>
#include <string_view>

#include "tools/synth/Wave.h"

namespace nf::synth {

// None when the name has no recipe.
std::optional<Wave> RenderEffect(std::string_view name);

}  // namespace nf::synth
