#pragma once
// The change event of a saved value. Each one enrols itself on creation so that a test can put
// every list of its type back to the do-nothing handler (the game itself never does).
#include <vector>

#include "engine/core/Event.h"

template <typename... Args>
class ChangeEvent : public nf::Event<Args...> {
 public:
  ChangeEvent() { Registry().push_back(this); }
  ChangeEvent(const ChangeEvent&) = delete;
  ChangeEvent& operator=(const ChangeEvent&) = delete;

  static void ClearAll() {
    for (ChangeEvent* e : Registry()) e->Clear();
  }

 private:
  // Only static events exist, so an entry never outlives its event.
  static std::vector<ChangeEvent*>& Registry() {
    static std::vector<ChangeEvent*> events;
    return events;
  }
};
