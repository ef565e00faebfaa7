#pragma once
// The keeper of one stall, dressed by the stall's price level: skin i shows body i and head i.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class StaffStore : public nf::Component {
 public:
  std::vector<nf::Handle<nf::GameObject>> BodyList, HeadList;

  void UpdateSkin(int idx);
};
