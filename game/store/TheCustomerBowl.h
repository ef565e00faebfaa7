#pragma once
// Marks the bowl a customer look holds, so the customer finds it in whatever look it wears.
#include <string>

#include "engine/core/Component.h"

class TheCustomerBowl : public nf::Component {
 public:
  std::string TypeName() const override { return "TheCustomerBowl"; }
};
