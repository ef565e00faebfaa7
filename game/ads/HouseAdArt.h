#pragma once
// The game's own house ad: its title, tagline, button and reward words in the player's language,
// and the art of its panel and banner, which the ad SDK's stand-in shows.
#include "engine/services/HouseAdCreative.h"

nf::HouseAdCreative NoodlefarmHouseAd();
