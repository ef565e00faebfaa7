#pragma once
// Numbers to and from text without locale: std::to_chars / std::from_chars, with the same
// results where the standard library lacks their floating-point forms (libc++ 13, the web
// toolchain's). Integers always go straight to the standard ones.
#include <charconv>
#include <concepts>
#include <system_error>

namespace nf {

// The shortest text that reads back as the same value.
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
// Fixed notation, as few decimals as read back as the same value.
std::to_chars_result ToCharsFixed(char* first, char* last, double value);

std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
// The forms used where the standard library has none; built everywhere so that they are tested.
namespace portable {
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToCharsFixed(char* first, char* last, double value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace portable

template <std::integral T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, int base = 10) {
  return std::from_chars(first, last, value, base);
}

}  // namespace nf
