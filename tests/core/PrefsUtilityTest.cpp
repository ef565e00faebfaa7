// The encodings of single values and containers in the store.
#include <gtest/gtest.h>

#include "game/core/PrefsUtility.h"

namespace {

// Checks how each kind of value is encoded in the key-value store and decoded again. The fixture
// installs a new in-memory store before every test, so no key carries over, and the tests can read
// the raw entries behind PrefsUtility's back. Saving is checked against those raw entries and
// loading against the original values, so a matching error in both directions would still show.
// The last two tests call the text codecs directly.
class PrefsUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { PrefsUtility::SetStore(store); }
  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
};

TEST_F(PrefsUtilityTest, EachTypeInItsEncoding) {
  PrefsUtility::Save("i", 42);
  PrefsUtility::Save("f", 2.5f);
  PrefsUtility::Save("t", "noodles");
  PrefsUtility::Save("d", 1234.5);
  PrefsUtility::Save("b", true);
  PrefsUtility::Save("n", false);
  const DateTime utc(2030, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  PrefsUtility::Save("dt", utc);

  // Integers and floats keep their own type in the store, while the other kinds are stored as
  // text.
  EXPECT_EQ(std::get<int32_t>(store->Entries().at("i")), 42);
  EXPECT_EQ(std::get<float>(store->Entries().at("f")), 2.5f);
  EXPECT_EQ(store->GetString("t"), "noodles");
  EXPECT_EQ(store->GetString("d"), "1234.5");
  EXPECT_EQ(store->GetString("b"), "b");
  EXPECT_EQ(store->GetString("n"), "");
  EXPECT_EQ(store->GetString("dt"), std::to_string(utc.ToBinary()));

  EXPECT_EQ(PrefsUtility::Load("i", 0), 42);
  EXPECT_EQ(PrefsUtility::Load("f", 0.f), 2.5f);
  EXPECT_EQ(PrefsUtility::Load("t", "x"), "noodles");
  EXPECT_EQ(PrefsUtility::Load("d", 0.0), 1234.5);
  // The defaults passed here are the opposite of the saved values, so a load that fell back to its
  // default would fail.
  EXPECT_TRUE(PrefsUtility::Load("b", false));
  EXPECT_FALSE(PrefsUtility::Load("n", true));
  EXPECT_EQ(PrefsUtility::Load("dt", DateTime()), utc);
}

TEST_F(PrefsUtilityTest, TheDefaultExactlyWhenAbsent) {
  EXPECT_EQ(PrefsUtility::Load("i", 7), 7);
  EXPECT_EQ(PrefsUtility::Load("t", "def"), "def");
  EXPECT_TRUE(PrefsUtility::Load("b", true));
  store->SetString("t", "");
  // A key that is present wins over the default, whatever text it holds.
  EXPECT_EQ(PrefsUtility::Load("t", "def"), "");
  EXPECT_TRUE(PrefsUtility::LoadList<int32_t>("list").empty());
  EXPECT_TRUE((PrefsUtility::LoadDict<std::string, int32_t>("dict").empty()));
  PrefsUtility::SaveList("list", std::vector<int32_t>{3, 1});
  PrefsUtility::SaveDict("dict", Dictionary<std::string, int32_t>{{"k", 2}});
  EXPECT_EQ(PrefsUtility::LoadList<int32_t>("list"), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ((PrefsUtility::LoadDict<std::string, int32_t>("dict")),
            (Dictionary<std::string, int32_t>{{"k", 2}}));
}

TEST_F(PrefsUtilityTest, Base2Digits) {
  struct Case {
    int64_t value;
    std::string text;
  };
  // The digits are the 64-bit two's complement pattern without a minus sign: -1 is 64 ones, and
  // the smallest value is a one followed by 63 zeros.
  const Case cases[] = {
      {0, "0"}, {5, "101"}, {-1, std::string(64, '1')}, {INT64_MIN, "1" + std::string(63, '0')}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrefsUtility::EncodeBase2(c.value), c.text);
    EXPECT_EQ(PrefsUtility::DecodeBase2(c.text), c.value);
  }
  // Reading accepts leading zeros, although writing 5 gives 101.
  EXPECT_EQ(PrefsUtility::DecodeBase2("00101"), 5);
  EXPECT_FALSE(PrefsUtility::DecodeBase2(""));
  EXPECT_FALSE(PrefsUtility::DecodeBase2(" 1"));
}

TEST_F(PrefsUtilityTest, DecimalDatesParseStrictly) {
  // A negative number is a Local date, since bit 63 is set. Clearing that bit leaves
  // 638372036854775808 ticks, which is inside the calendar.
  EXPECT_TRUE(PrefsUtility::DecodeDate("-8585000000000000000"));
  EXPECT_FALSE(PrefsUtility::DecodeDate("12ab"));
  EXPECT_FALSE(PrefsUtility::DecodeDate(""));
  // Large values are written out in full digits, without an exponent.
  EXPECT_EQ(PrefsUtility::EncodeDecimal(1e20), "100000000000000000000");
  EXPECT_EQ(PrefsUtility::DecodeDecimal("-0.25"), -0.25);
}

}  // namespace
