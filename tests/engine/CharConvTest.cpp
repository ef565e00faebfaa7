// The portable number text must match the standard library's wherever both exist: saves and
// dumps written on the web build read the same as the desktop's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/CharConv.h"

namespace {

template <typename T>
std::string Std(T v, bool fixed = false) {
  char buf[512];
  auto r = fixed ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                 : std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating null, so the text must be cut at the returned end pointer.
  return std::string(buf, r.ptr);
}
template <typename T>
std::string Portable(T v) {
  char buf[512];
  return std::string(buf, nf::portable::ToChars(buf, buf + sizeof buf, v).ptr);
}
std::string PortableFixed(double v) {
  char buf[512];
  return std::string(buf, nf::portable::ToCharsFixed(buf, buf + sizeof buf, v).ptr);
}

TEST(CharConv, PortableTextMatchesTheStandardLibrary) {
  // Without a format, to_chars gives the fewest digits that read back exactly, in the shorter of
  // plain and exponent form: 100.0 is "100", 1e20 is "1e+20", and -0.0 keeps its sign as "-0".
  for (double v : {0.0, -0.0, 1.0, 100.0, 0.1, 1.5, -2.25, 1e20, 1e21, 1e-7, 123456.789,
                   0.30000000000000004, 3.0e-300, std::numeric_limits<double>::max()}) {
    EXPECT_EQ(Portable(v), Std(v)) << v;
  }
  // Floats need their own digits: 0.1f must print as "0.1", while the same value widened to double
  // would print as 0.10000000149011612.
  for (float v : {0.f, 1.f, 0.1f, 100.f, 1.5f, 16777216.f, 3.4e38f, 1e-10f, 0.333333343f}) {
    EXPECT_EQ(Portable(v), Std(v)) << v;
  }
  for (double v : {0.0, 1.0, 0.1, 2.5, 1234.5678, 1e-5, 123456789012.0, -7.125})
    EXPECT_EQ(PortableFixed(v), Std(v, true)) << v;
}

TEST(CharConv, PortableParsingReadsLikeTheStandardLibrary) {
  struct Case {
    std::string text;
    bool ok;
    // Characters consumed, measured from the start of the text; "7x" stops after 1.
    size_t used;
    double value;
  } cases[] = {
      {"1.5", true, 3, 1.5}, {"-2e3", true, 4, -2000}, {"7x", true, 1, 7},   {"+1", false, 0, 0},
      {" 1", false, 0, 0},   {"", false, 0, 0},        {"abc", false, 0, 0}, {"1e999", false, 5, 0},
  };
  for (const auto& c : cases) {
    double d = 0;
    const char* first = c.text.data();
    const auto r = nf::portable::FromChars(first, first + c.text.size(), d);
    EXPECT_EQ(r.ec == std::errc(), c.ok) << c.text;
    // A failure with nothing consumed leaves the end pointer unchecked. 1e999 is out of range for
    // a double, yet its five characters must still be consumed.
    if (c.ok || c.used) {
      EXPECT_EQ(static_cast<size_t>(r.ptr - first), c.used) << c.text;
    }
    if (c.ok) {
      EXPECT_EQ(d, c.value) << c.text;
    }
  }
  // Reading stops at the text's end, even where more digits follow in memory.
  const std::string digits = "12345";
  float f = 0;
  EXPECT_EQ(nf::portable::FromChars(digits.data(), digits.data() + 2, f).ec, std::errc());
  EXPECT_EQ(f, 12.f);
}

}  // namespace
