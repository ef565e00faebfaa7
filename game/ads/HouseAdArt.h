#pragma once
// The game's own house ad: its title, tagline and the art of its panel, which the ad SDK's
// stand-in shows.
#include "engine/services/HouseAdCreative.h"

nf::HouseAdCreative NoodlefarmHouseAd();
