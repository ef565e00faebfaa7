/*
 * Selects at compile time whether the public functions use the standard library or the portable
 * forms, which are built in both cases. The portable writers print at growing precision and stop
 * at the first text that reads back as the same value; the portable readers run the C parsers on a
 * copy of the range. Written text gets no terminating zero, so callers must use the returned
 * pointer as its end.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace nf {

namespace {

// Floats are parsed as floats, so the read-back test rounds once, straight to the type being
// written.
template <typename T>
T Parse(const char* text, char** end) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, end);
  else
    return std::strtod(text, end);
}

// The fewest digits of `format` (%e or %f) that read back as the same value.
template <typename T>
std::string Fewest(T value, char format, int maxDigits) {
  const char pattern[] = {'%', '.', '*', format, '\0'};
  std::string text;
  // For 0.1 in fixed form, "0" fails the read-back and "0.1" passes. A NaN never compares equal,
  // so the loop runs out and its last text is kept.
  for (int digits = 0; digits <= maxDigits; ++digits) {
    char buf[512];
    const int n = std::snprintf(buf, sizeof buf, pattern, digits, static_cast<double>(value));
    if (n < 0 || n >= static_cast<int>(sizeof buf)) break;
    text.assign(buf, static_cast<size_t>(n));
    if (Parse<T>(buf, nullptr) == value) break;
  }
  return text;
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  // Nothing is written when the text does not fit.
  if (text.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
  return {first + text.copy(first, text.size()), std::errc()};
}

// As the standard's: the shorter of scientific and fixed, fixed on a tie.
template <typename T>
std::to_chars_result Shortest(char* first, char* last, T value, int maxDigits) {
  // 10000 takes five characters either way and stays fixed, while 100000 becomes 1e+05.
  const std::string scientific = Fewest(value, 'e', maxDigits);
  // Very small doubles need over 300 decimals in fixed form, hence the high limit.
  const std::string fixed = Fewest(value, 'f', 400);
  return Put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

// Like std::from_chars: no leading space or plus sign, and the longest prefix that is a number.
template <typename T>
std::from_chars_result ParseFloat(const char* first, const char* last, T& value) {
  // The C parsers would skip these blanks and accept the plus sign.
  if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
    return {first, std::errc::invalid_argument};
  // The range need not end in a zero, and the copy also keeps the parser from reading past `last`.
  const std::string text(first, last);
  char* end = nullptr;
  // The parsers set errno on a range error but do not clear it on success.
  errno = 0;
  const T parsed = Parse<T>(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, std::errc::invalid_argument};
  // `value` keeps its old content here, though the returned pointer is past the number.
  if (errno == ERANGE) return {first + used, std::errc::result_out_of_range};
  value = parsed;
  return {first + used, std::errc()};
}

}  // namespace

namespace portable {

// Eight digits after the point make nine significant ones, enough for any finite float to read
// back exactly.
std::to_chars_result ToChars(char* first, char* last, float value) {
  return Shortest(first, last, value, 8);
}
// Seventeen significant digits do the same for a double.
std::to_chars_result ToChars(char* first, char* last, double value) {
  return Shortest(first, last, value, 16);
}
// There is no scientific alternative here, so 1e20 takes 21 characters.
std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
  return Put(first, last, Fewest(value, 'f', 400));
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return ParseFloat(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return ParseFloat(first, last, value);
}

}  // namespace portable

#if defined(__cpp_lib_to_chars)

std::to_chars_result ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToChars(char* first, char* last, float value) {
  return portable::ToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
  return portable::ToChars(first, last, value);
}
std::to_chars_result ToCharsFixed(char* first, char* last, double value) {
  return portable::ToCharsFixed(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return portable::FromChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return portable::FromChars(first, last, value);
}

#endif

}  // namespace nf
