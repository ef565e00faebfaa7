// The saved dictionary's bookkeeping, as the platform's Dictionary keeps it.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Dictionary.h"

namespace {

TEST(Dictionary, KeepsTheOrderEntriesWereAddedIn) {
  Dictionary<std::string, int> d{{"b", 1}, {"a", 2}};
  d.Set("c", 3);
  d.Set("b", 4);  // replaced in place
  std::string order;
  for (const auto& [key, value] : d) order += key + std::to_string(value);
  EXPECT_EQ(order, "b4a2c3");
  EXPECT_EQ(d.Version(), 4);  // three adds and an overwrite
  EXPECT_EQ(*d.Find("a"), 2);
  EXPECT_EQ(d.Find("z"), nullptr);
}

TEST(Dictionary, TheBucketCountGrowsThroughThePlatformsPrimes) {
  // {entries: bucket count}: 3, then the table's first prime at least twice the count.
  const std::vector<std::pair<int, int>> table = {
      {0, 0}, {1, 3}, {3, 3}, {4, 7}, {8, 17}, {18, 37}, {37, 37}, {38, 89}, {90, 197}, {198, 431}};
  for (const auto& [entries, buckets] : table) {
    Dictionary<int, int> d;
    for (int i = 0; i < entries; ++i) d.Set(i, i);
    EXPECT_EQ(d.HashSize(), buckets) << entries;
  }
}

TEST(Dictionary, RestoreTakesTheStreamsNumbersAndRefusesATwiceKey) {
  const auto d = Dictionary<std::string, int>::Restore(41, 7, {{"x", 1}, {"y", 2}});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Version(), 41);
  EXPECT_EQ(d->HashSize(), 7);
  EXPECT_FALSE((Dictionary<std::string, int>::Restore(2, 3, {{"x", 1}, {"x", 2}})));
}

}  // namespace
