#pragma once
// The one music track: a calm forest loop, exactly kMusicSeconds long, whose end runs into its
// start without a seam.
#include "tools/synth/Wave.h"

namespace nf::synth {

Wave RenderMusic();

}  // namespace nf::synth
