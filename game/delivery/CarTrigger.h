#pragma once
// Marks the farm car's stop beside the barn; it only names the barn it serves.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class StoreOfFarm;

class CarTrigger : public nf::Component {
 public:
  nf::Handle<StoreOfFarm> storeOfFarm;
};
