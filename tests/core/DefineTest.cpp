// The shared display helpers.
#include <gtest/gtest.h>

#include "engine/device/Language.h"
#include "engine/device/Screen.h"
#include "game/core/Define.h"

namespace {

// Checks the display helpers with fixed inputs: coin amounts shortened to k and m, hex text turned
// into colour channels, answers that depend on the device, and a few stall prices. The device test
// overrides the shared Screen and Language settings before each query and resets them afterwards,
// so the order of its calls matters.
TEST(Define, ConvertCoinView) {
  struct Case {
    int32_t value, roundValue;
    const char* text;
  };
  // The unit is chosen before rounding, so 999999 stays in thousands and reads 1000.00k. Exact
  // multiples show no decimals, and 1005 rounds up to 1.01k.
  const Case cases[] = {
      {999, 2, "999"},
      {1000, 2, "1k"},
      {1500, 2, "1.50k"},
      {1500, 1, "1.5k"},
      {1000000, 2, "1m"},
      {2000000, 2, "2m"},
      {999999, 2, "1000.00k"},
      {1000001, 2, "1.00m"},
      {-5, 2, "-5"},
      {2147483647, 2, "2147.48m"},
      {1005, 2, "1.01k"},
      {12345, 1, "12.3k"},
      {1050, 1, "1.1k"},
      {2500000, 1, "2.5m"},
      {0, 2, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Define::ConvertCoinView(c.value, c.roundValue), c.text)
        << c.value << " / " << c.roundValue;
}

TEST(Define, HexToColor) {
  const nf::Color orange = Define::HexToColor("#FF8C00");
  // Each pair of hex digits is divided by 255: 8C is 140. Without a fourth pair alpha is 1.
  EXPECT_EQ(orange, (nf::Color{1.f, 140.f / 255.f, 0.f, 1.f}));
  const nf::Color halfRed = Define::HexToColor("0xFF000080");
  EXPECT_EQ(halfRed, (nf::Color{1.f, 0.f, 0.f, 128.f / 255.f}));
  EXPECT_EQ(Define::HexToColor("ff5d00").g, 0x5d / 255.f);
}

TEST(Define, DeviceQueries) {
  nf::Screen::Set(1125, 2436);
  EXPECT_TRUE(Define::IsIphoneX());
  nf::Screen::Set(1080, 2160);  // exactly 2 is not tall
  EXPECT_FALSE(Define::IsIphoneX());
  nf::Screen::Reset();

  nf::Language::Override("ja_JP.UTF-8");
  EXPECT_TRUE(Define::IsJapanese());
  nf::Language::Override("zh");
  EXPECT_FALSE(Define::IsJapanese());
  nf::Language::Override("");
}

TEST(Define, StallPrices) {
  EXPECT_EQ(Define::UNLOCK_NEW_STALL_PRICE.front(), 100);
  EXPECT_EQ(Define::UNLOCK_NEW_STALL_PRICE[6], 50000);
  EXPECT_EQ(Define::UNLOCK_NEW_STALL_PRICE.back(), 2000000);
}

}  // namespace
