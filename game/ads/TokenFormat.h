#pragma once
// The shapes of the ad and attribution settings. A setting of the wrong shape is a build or
// deployment mistake; its value may be a secret, so callers name it but never show it.
#include <cctype>
#include <string_view>

namespace TokenFormat {

inline bool Only(std::string_view v, bool (*allowed)(unsigned char)) {
  for (unsigned char c : v)
    if (!allowed(c)) return false;
  return true;
}
inline bool IsKeyChar(unsigned char c) { return std::isalnum(c) || c == '_'; }
inline bool IsHexChar(unsigned char c) { return std::isxdigit(c); }
inline bool IsUpperOrDigit(unsigned char c) { return std::isupper(c) || std::isdigit(c); }

// 86 letters, digits and underscores.
inline bool IsSdkKey(std::string_view v) { return v.size() == 86 && Only(v, IsKeyChar); }
// 16 hexadecimal digits.
inline bool IsAdUnitId(std::string_view v) { return v.size() == 16 && Only(v, IsHexChar); }
// 32 capital letters and digits.
inline bool IsAttributionKey(std::string_view v) {
  return v.size() == 32 && Only(v, IsUpperOrDigit);
}
// 1 to 64 letters, digits and underscores.
inline bool IsUserId(std::string_view v) {
  return !v.empty() && v.size() <= 64 && Only(v, IsKeyChar);
}

}  // namespace TokenFormat
