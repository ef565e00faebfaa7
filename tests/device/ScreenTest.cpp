/*
 * Screen keeps one size in static state shared by the whole program, so the fixture resets it
 * after each test and no size leaks into the next.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"

namespace nf {
namespace {

class ScreenSize : public ::testing::Test {
 protected:
  void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenSize, DefaultsToPortrait540By960) {
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);
}

TEST_F(ScreenSize, TheAppSetsIt) {
  Screen::Set(1080, 2340);
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 2340);
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), Screen::DefaultWidth);
  EXPECT_EQ(Screen::Height(), Screen::DefaultHeight);
}

TEST_F(ScreenSize, AnEmptySizeIsIgnored) {
  Screen::Set(720, 1280);
  // One bad side refuses the whole pair: (-5, 100) has a usable height, yet neither value is
  // taken.
  Screen::Set(0, 0);
  Screen::Set(-5, 100);
  EXPECT_EQ(Screen::Width(), 720);
  EXPECT_EQ(Screen::Height(), 1280);
}

}  // namespace
}  // namespace nf
