#include <gtest/gtest.h>

#include "engine/app/Options.h"

namespace nf {
namespace {

TEST(Options, ParsesEveryOption) {
  Options o;
  ASSERT_FALSE(Options::Parse(
      {"noodlefarm", "--headless", "--script", "s.txt", "--seed", "42", "--data-dir", "/tmp/x",
       "--lang", "ja", "--frames", "600", "--clock", "2026-06-01T10:00:00+09:00"},
      o));
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.lang, "ja");
  EXPECT_EQ(o.frames, 600);
  ASSERT_TRUE(o.clock);
  EXPECT_EQ(o.clock->utcTicks, Clock::TicksFromCivil({2026, 6, 1, 1, 0, 0, 0}));
}

TEST(Options, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"nf", "--lang", "fr"},           {"nf", "--seed"},
      {"nf", "--frames", "ten"},        {"nf", "--fast"},
      {"nf", "--clock", "tomorrow"},    {"nf", "--frames", "18446744073709551615"},
      {"nf", "--frames", "2147483648"}, {"nf", "--script", "--headless"}};
  for (const auto& args : bad) {
    Options o;
    EXPECT_TRUE(Options::Parse(args, o).has_value()) << args[1];
  }
}

}  // namespace
}  // namespace nf
