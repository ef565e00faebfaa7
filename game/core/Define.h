#pragma once
// Constants and small helpers every part of the game shares.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct Define {
  static constexpr const char* SE_BUTTON = "Click";
  static constexpr const char* SE_POPUP = "buble04";
  static constexpr float IPHONE_X_TOP_Y = 70.f;
  // The price of the next stall, indexed by game level minus 1.
  static constexpr std::array<int32_t, 13> UNLOCK_NEW_STALL_PRICE = {
      100, 1000, 3000, 5000, 10000, 30000, 50000, 100000, 200000, 300000, 500000, 1000000, 2000000};

  // The short coin text of every price and balance label: "999", "1.50k", "2m". roundValue 2
  // shows two decimals, less than 2 one decimal; exact thousands and millions show none.
  static std::string ConvertCoinView(int32_t value, int32_t roundValue);
  // Six or eight hex digits, "#" and "0x" ignored; alpha is 255 unless eight digits are given.
  static nf::Color HexToColor(std::string_view hex);
  static bool IsJapanese();
  // The English text set: only when the player chose it; an English device keeps the default.
  static bool IsEnglish();
  // A tall screen: height over width above 2.
  static bool IsIphoneX();
};
