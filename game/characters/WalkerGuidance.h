#pragma once
// What every walker's tutorial and steering share.
#include "engine/core/GameObject.h"

// Shows the arrow at the walker's feet and stretches it from him to the target.
void PointTutorialArrow(nf::GameObject* arrow, const nf::GameObject* target);
// Whether the finger (once it has touched at all) lies above `topFraction` of the screen's
// height, counted from the bottom: the walkers ignore touches in the band at the top.
bool TouchInTopBand(bool touched, float topFraction);
