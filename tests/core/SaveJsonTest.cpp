// The saved game's JSON round trip.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/PrefsUtility.h"
#include "tools/savejson/SaveJson.h"

namespace {

TEST(SaveJson, ExportThenImportGivesBackEveryEntryExactly) {
  nf::MemoryKeyValueStore original;
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int32 cannot
  // be spelled as a negated literal.
  original.SetInt("KEY_COIN_AMOUNT", -2147483647 - 1);
  original.SetFloat("f", 0.1f);
  // JSON has no number for NaN or infinity, so these two need another form to survive the trip.
  original.SetFloat("nan", std::nanf(""));
  original.SetFloat("inf", -INFINITY);
  original.SetString("IS_MUTE_KEY", "");
  // The length is given because the zero byte would otherwise end the string after one character.
  original.SetString("bytes", std::string("\xff\x00z", 3));
  original.SetString("KEY_OF_FIELD_LuaMi_0", PrefsUtility::Serialize(FieldData{1, 9, 300}));
  original.SetString("HIGH_SCORE_KEY",
                     PrefsUtility::Serialize(Dictionary<std::string, int32_t>{{"1", 4}}));
  original.SetString("INTERUPTION_TIME", "not a stamp");

  const nlohmann::json exported = SaveJson::Export(original);
  const auto& field = exported["entries"]["KEY_OF_FIELD_LuaMi_0"]["decoded"];
  EXPECT_EQ(field["record"], "FieldData");
  EXPECT_EQ(field["currentPrice"], 300);
  EXPECT_EQ(exported["entries"]["HIGH_SCORE_KEY"]["decoded"]["entries"][0]["value"], 4);
  // Text that does not decode is exported without a decoded part, yet must still come back
  // unchanged.
  EXPECT_FALSE(exported["entries"]["INTERUPTION_TIME"].contains("decoded"));

  nf::MemoryKeyValueStore copy;
  // Import replaces the content: the equal sizes checked below show that this entry is gone.
  copy.SetInt("stale", 1);
  std::string error;
  ASSERT_TRUE(SaveJson::Import(nlohmann::json::parse(exported.dump()), copy, error)) << error;
  EXPECT_EQ(copy.flushCount, 1);
  ASSERT_EQ(copy.Entries().size(), original.Entries().size());
  for (const auto& [key, value] : original.Entries()) {
    const auto& other = copy.Entries().at(key);
    // NaN is not equal to itself, so it needs a check of its own.
    if (const float* f = std::get_if<float>(&value); f && std::isnan(*f))
      EXPECT_TRUE(std::isnan(std::get<float>(other)));
    else
      EXPECT_EQ(other, value) << key;
  }
}

TEST(SaveJson, AMalformedDocumentChangesNothing) {
  nf::MemoryKeyValueStore store;
  store.SetInt("keep", 5);
  std::string error;
  // In order: above int32, above int64, an unknown type, invalid base64, and no entries at all.
  for (const char* text :
       {R"({"entries": {"a": {"type": "int", "value": 3000000000}}})",
        R"({"entries": {"a": {"type": "int", "value": 18446744073709551615}}})",
        R"({"entries": {"a": {"type": "bool", "value": true}}})",
        R"({"entries": {"a": {"type": "string", "base64": "@"}}})", R"({"other": 1})"}) {
    EXPECT_FALSE(SaveJson::Import(nlohmann::json::parse(text), store, error)) << text;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(store.GetInt("keep"), 5);
  EXPECT_EQ(store.flushCount, 0);
}

}  // namespace
