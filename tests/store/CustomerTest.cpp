/*
 * Drives a single customer through its looks, timed walks, bar reactions and eating, and checks
 * what the scene objects show afterwards. Walk, WalkAndEat and GoOutAndHide only schedule changes,
 * so the tests step the clock to just before and just after each expected moment. The animator's
 * state and lastAnim are checked separately because they can differ. Launch must come before a
 * customer is made, since the template is instantiated into the running scene.
 */
#include <gtest/gtest.h>

#include "game/store/CustomerAnimator.h"
#include "game/store/TheCustomerBowl.h"
#include "tests/store/StoreFixture.h"

namespace store::test {
namespace {

class CustomerTest : public StoreFixture {
 protected:
  TheCustomer& MakeCustomer() {
    nf::GameObject* obj = scene->Instantiate(kCustomerTemplate);
    EXPECT_NE(obj, nullptr);
    return *obj->GetComponent<TheCustomer>();
  }
  // A missing bowl counts as hidden, so a false result alone doesn't prove that the look has one.
  static bool BowlShown(const TheCustomer& c) {
    return c.bowl && c.bowl->gameObject().activeSelf();
  }
};

TEST_F(CustomerTest, ALookIsWornOnlyInTheStore) {
  Launch();
  TheCustomer& c = MakeCustomer();
  ASSERT_NE(c.look(), nullptr);
  EXPECT_GE(c.myModelIndex, 2);
  EXPECT_LE(c.myModelIndex, 14);
  EXPECT_EQ(c.look()->name, "skin_" + std::to_string(c.myModelIndex));
  EXPECT_EQ(c.look()->transform().localScale(), nf::Vec3(6.f));
  EXPECT_EQ(c.look()->transform().localPosition(), nf::Vec3(0, 0.2f, 0));
  ASSERT_TRUE(c.animator);
  ASSERT_TRUE(c.bowl);
  // The look exists and is wired up from the start, but stays inactive until the farmer enters the
  // store.
  EXPECT_FALSE(c.look()->activeSelf());
  EnterStore();
  EXPECT_TRUE(c.look()->activeSelf());
  gm->FinishedInterFarmClick();
  EXPECT_FALSE(c.look()->activeSelf());
}

TEST_F(CustomerTest, EveryLookNumberHasItsTemplate) {
  Launch();
  for (int n = 2; n <= 14; ++n) {
    nf::GameObject* look = scene->Instantiate(TheCustomer::LookTemplate(n));
    ASSERT_NE(look, nullptr) << n;
    EXPECT_NE(look->GetComponentInChildren<CustomerAnimator>(true), nullptr) << n;
    EXPECT_NE(look->GetComponentInChildren<TheCustomerBowl>(true), nullptr) << n;
  }
}

TEST_F(CustomerTest, WalkingStopsShortlyBeforeTheMoveEnds) {
  Launch();
  TheCustomer& c = MakeCustomer();
  c.Walk(1.f, 0.5f);
  RunSeconds(0.4f);
  EXPECT_EQ(c.lastAnim, "");
  RunSeconds(0.2f);
  EXPECT_EQ(c.lastAnim, "walk");
  EXPECT_EQ(c.animator->state(), "walk");
  // The clock is now at 1.45 s. The walk began at 0.5 s and its move ends at 1.5 s, so idle must
  // come before arrival.
  RunSeconds(0.85f);
  EXPECT_EQ(c.lastAnim, "idle");

  c.WalkAndEat(1.f, 0.f);
  RunSeconds(0.85f);
  EXPECT_FALSE(BowlShown(c));
  RunSeconds(0.1f);
  EXPECT_EQ(c.lastAnim, "eating");
  EXPECT_TRUE(BowlShown(c));
}

TEST_F(CustomerTest, GoingOutCancelsAPendingWalkAndHidesOnArrival) {
  Launch();
  TheCustomer& c = MakeCustomer();
  c.WalkAndEat(1.f, 0.f);
  RunSeconds(0.5f);
  c.GoOutAndHide(1.f);
  EXPECT_EQ(c.lastAnim, "walk");
  // Without the cancel, the first walk would switch to eating within 0.45 s of this call and show
  // the bowl on a leaving customer.
  RunSeconds(0.9f);
  EXPECT_EQ(c.lastAnim, "walk");
  EXPECT_FALSE(BowlShown(c));
  EXPECT_TRUE(c.gameObject().activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_FALSE(BowlShown(c));
}

TEST_F(CustomerTest, BarReactionsAndEating) {
  Launch();
  TheCustomer& c = MakeCustomer();
  c.Eating();
  EXPECT_EQ(c.animator->state(), "bar_eating");
  // Eating sets the animator directly and leaves lastAnim alone until the return to idle, about
  // three seconds later.
  EXPECT_EQ(c.lastAnim, "");
  RunSeconds(2.9f);
  EXPECT_EQ(c.animator->state(), "bar_eating");
  RunSeconds(0.2f);
  EXPECT_EQ(c.lastAnim, "idle");
  for (auto [react, trigger] : {std::pair{&TheCustomer::NotGood, "notgood"},
                                {&TheCustomer::Good, "good"},
                                {&TheCustomer::Perfect, "perfect"}}) {
    (c.*react)();
    EXPECT_EQ(c.animator->state(), trigger);
  }
  // A repeated trigger is set again.
  const int before = c.animator->triggerCount();
  c.SetAnim("idle");
  c.SetAnim("idle");
  EXPECT_EQ(c.animator->triggerCount(), before + 2);
}

TEST_F(CustomerTest, TheBarChangesTheLookToAnotherOrTheOneAskedFor) {
  Launch();
  TheCustomer& c = MakeCustomer();
  // With 13 looks, a draw that could repeat the current one would very likely do so within 40
  // rounds.
  for (int i = 0; i < 40; ++i) {
    const int before = c.myModelIndex;
    c.BarChangeModel(-1);
    EXPECT_NE(c.myModelIndex, before);
    EXPECT_GE(c.myModelIndex, 2);
    EXPECT_LE(c.myModelIndex, 14);
  }
  c.BarChangeModel(7);
  c.BarChangeModel(7);
  EXPECT_EQ(c.myModelIndex, 7);
  Run(1);
  ASSERT_EQ(c.transform().childCount(), 1u);
  EXPECT_EQ(c.look()->name, "skin_7");
  EXPECT_EQ(c.look()->transform().localScale(), nf::Vec3(6.f));
  ASSERT_TRUE(c.animator);
  // The animator must belong to the new look, or later triggers would play on the replaced one.
  EXPECT_EQ(&c.animator->gameObject(), c.look());
}

}  // namespace
}  // namespace store::test
