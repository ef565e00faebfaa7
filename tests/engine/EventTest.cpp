/*
 * Checks that an event calls its handlers in subscription order, once per subscription, and that a
 * handler may remove itself during a raise. Listeners append their name and the value to a shared
 * log, so the log's order is what the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace nf {
namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  // Used only by OnValueOnce; the first test leaves it null because it never subscribes that
  // handler.
  Event<int>* ev = nullptr;
  void OnValue(int v) { log->push_back(name + std::to_string(v)); }
  void OnValueOnce(int v) {
    log->push_back(name + std::to_string(v));
    ev->Unsubscribe(this, &Listener::OnValueOnce);
  }
};

TEST(Event, CallsInSubscriptionOrderAndRemovesOneOccurrence) {
  std::vector<std::string> log;
  Event<int> ev;
  Listener a{&log, "a"}, b{&log, "b"};
  ev.Subscribe(&a, &Listener::OnValue);
  ev.Subscribe(&b, &Listener::OnValue);
  ev.Subscribe(&a, &Listener::OnValue);
  ev.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

  log.clear();
  // The later subscription is the one removed: the next raise logs a2, b2, where dropping the
  // first would give b2, a2.
  ev.Unsubscribe(&a, &Listener::OnValue);      // one of the two
  ev.Unsubscribe(&b, &Listener::OnValueOnce);  // not subscribed: no effect
  ev.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
  EXPECT_EQ(ev.Count(), 2u);
}

TEST(Event, UnsubscribingInsideARaiseIsSafeAndTakesEffectNextRaise) {
  std::vector<std::string> log;
  Event<int> ev;
  Listener a{&log, "a", &ev}, b{&log, "b", &ev};
  ev.Subscribe(&a, &Listener::OnValueOnce);
  ev.Subscribe(&b, &Listener::OnValue);
  ev.Raise(1);  // a removes itself mid-raise; b still hears this raise
  ev.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Event, EmptyEventRaisesWithoutHandlers) {
  Event<bool> ev;
  EXPECT_EQ(ev.Count(), 0u);
  ev.Raise(true);  // the do-nothing handler
  // Static storage lets the lambda count without capturing anything.
  static int calls = 0;
  ev += [](bool) { ++calls; };
  ev.Raise(false);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace nf
