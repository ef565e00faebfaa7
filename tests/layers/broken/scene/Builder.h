#pragma once
// A scene file that reaches up to the autopilot.
#include "app/autopilot/Autopilot.h"
