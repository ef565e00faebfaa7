#include "game/core/Define.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/device/Language.h"
#include "engine/device/Screen.h"

namespace {

// A positive float with the given number of decimals. A float holds about seven significant
// digits, so it is rounded there first: 1.005f (stored as 1.00499...) shows as "1.01", as the
// player reads the number. The last step rounds halves up.
std::string Fixed(float x, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(x));
  // buf is "d.dddddde+XX": seven digits m with x = m * 10^(exponent - 6).
  const int64_t m = (buf[0] - '0') * 1'000'000 + std::atoll(buf + 2);
  const int shift = decimals + std::atoi(std::strchr(buf, 'e') + 1) - 6;
  int64_t scaled = m;
  for (int k = 0; k < shift; ++k) scaled *= 10;
  if (shift < 0) {
    int64_t divisor = 1;
    for (int k = std::max(shift, -18); k < 0; ++k) divisor *= 10;
    scaled = (m + divisor / 2) / divisor;
  }
  std::string digits = std::to_string(scaled);
  if (decimals == 0) return digits;
  const auto d = static_cast<size_t>(decimals);
  if (digits.size() <= d) digits = std::string(d + 1 - digits.size(), '0') + digits;
  return digits.substr(0, digits.size() - d) + "." + digits.substr(digits.size() - d);
}

std::string Short(int32_t value, int32_t unit, int32_t roundValue, const char* suffix) {
  const float x = static_cast<float>(value) / static_cast<float>(unit);
  const int decimals = value % unit == 0 ? 0 : roundValue >= 2 ? 2 : 1;
  return Fixed(x, decimals) + suffix;
}

// Two hex digits from pos; characters beyond the text count as 0 (only literals reach here).
float HexByte(std::string_view hex, size_t pos) {
  int byte = 0;
  for (size_t i = pos; i < pos + 2; ++i) {
    const char c = i < hex.size() ? hex[i] : '0';
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : 0;
    byte = byte * 16 + digit;
  }
  return static_cast<float>(byte) / 255.f;
}

}  // namespace

std::string Define::ConvertCoinView(int32_t value, int32_t roundValue) {
  if (value >= 1'000'000) return Short(value, 1'000'000, roundValue, "m");
  if (value < 1000) return std::to_string(value);
  return Short(value, 1000, roundValue, "k");
}

nf::Color Define::HexToColor(std::string_view hex) {
  std::string digits;
  for (size_t i = 0; i < hex.size();) {
    if (hex.substr(i, 2) == "0x") {
      i += 2;
    } else if (hex[i] == '#') {
      ++i;
    } else {
      digits += hex[i++];
    }
  }
  const float alpha = digits.size() == 8 ? HexByte(digits, 6) : 1.f;
  return {HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4), alpha};
}

bool Define::IsJapanese() { return nf::Language::Current() == "ja"; }

bool Define::IsEnglish() { return nf::Language::IsChosen() && nf::Language::Current() == "en"; }

bool Define::IsIphoneX() {
  return static_cast<float>(nf::Screen::Height()) / static_cast<float>(nf::Screen::Width()) > 2.f;
}
