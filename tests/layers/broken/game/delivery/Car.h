#pragma once
// A car that uses the bar.
#include "game/bar/Bar.h"
