// Every saved key given each hostile value at once (in the form its type allows), then 30 s of
// play through every area: the game must not abort, must clamp what it reads, and must build a
// bounded number of objects. Long under the sanitizers, so only the sanitizer build runs it;
// the test's process runs under a memory limit (the sanitizer's hard_rss_limit_mb), as a guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "game/core/Base64.h"
#include "game/core/PrefsUtility.h"
#include "game/core/SavedCatalogue.h"
#include "game/farm/TheField.h"
#include "game/store/TheStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace {

using Value = nf::KeyValueStore::Value;
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
// An oversized value, per key: large enough to be absurd, small enough for a few hundred keys.
constexpr size_t kHuge = 64 * 1024;

// What a stored value is, as the game reads it.
enum class Kind { Int, Text, Date, Base2Date, Field, Land, Store, Dict };

Kind KindOf(const std::string& key, const Value& value) {
  if (std::holds_alternative<int32_t>(value)) return Kind::Int;
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return Kind::Text;
  if (key == UserData::InteruptionTime.Key()) return Kind::Base2Date;
  if (PrefsUtility::Deserialize<FieldData>(*text)) return Kind::Field;
  if (PrefsUtility::Deserialize<LandData>(*text)) return Kind::Land;
  if (PrefsUtility::Deserialize<StoreData>(*text)) return Kind::Store;
  if (PrefsUtility::Deserialize<Dictionary<std::string, int32_t>>(*text)) return Kind::Dict;
  if (!text->empty() && text->find_first_not_of("-0123456789") == std::string::npos)
    return Kind::Date;
  return Kind::Text;
}

// A record of the kind with every member set to v.
std::string Record(Kind kind, int32_t v) {
  switch (kind) {
    case Kind::Field:
      return PrefsUtility::Serialize(FieldData{v, v, v});
    case Kind::Land:
      return PrefsUtility::Serialize(
          LandData{v, static_cast<LandStatus>(v), static_cast<FieldType>(v)});
    case Kind::Store:
      return PrefsUtility::Serialize(StoreData{v, v, v, v, v, v});
    default:
      return PrefsUtility::Serialize(Dictionary<std::string, int32_t>{{"1", v}});
  }
}

bool IsRecord(Kind k) { return k >= Kind::Field; }

// The same number in the form each kind takes: an integer entry, a text, a decimal or base-2
// date, a record whose members all hold it (the 64-bit rows: the 32-bit extreme of that sign).
Value Number(Kind kind, int64_t n) {
  const auto clamped = static_cast<int32_t>(std::clamp<int64_t>(n, kMin32, kMax32));
  if (IsRecord(kind)) return Record(kind, clamped);
  if (kind == Kind::Base2Date) return PrefsUtility::EncodeBase2(n);
  if (kind == Kind::Int && n == clamped) return clamped;
  return std::to_string(n);
}

struct Hostile {
  const char* name;
  std::function<Value(const std::string& key, Kind kind)> make;
};

const Hostile kRows[] = {
    {"MinusOne", [](const std::string&, Kind kind) { return Number(kind, -1); }},
    {"Zero", [](const std::string&, Kind kind) { return Number(kind, 0); }},
    {"Limit",
     [](const std::string& k, Kind kind) -> Value {
       // Each integer at the top of its range; a date at the calendar's end; a record owned,
       // with every count at the top.
       if (kind == Kind::Int) return SavedCatalogue::LimitOf(k).value_or(kMax32);
       if (kind == Kind::Text) return k;
       if (kind == Kind::Date)
         return PrefsUtility::EncodeDate(DateTime(DateTime::MaxTicks, DateTimeKind::Local));
       if (kind == Kind::Base2Date)
         return PrefsUtility::EncodeBase2(
             DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToBinary());
       if (kind == Kind::Field) return PrefsUtility::Serialize(FieldData{1, kMax32, kMax32});
       if (kind == Kind::Store)
         return PrefsUtility::Serialize(StoreData{1, kMax32, kMax32, kMax32, kMax32, kMax32});
       return Record(kind, kMax32);
     }},
    {"Int32Max", [](const std::string&, Kind kind) { return Number(kind, kMax32); }},
    {"Int64Max", [](const std::string&, Kind kind) { return Number(kind, kMax64); }},
    {"Int64Min", [](const std::string&, Kind kind) { return Number(kind, kMin64); }},
    {"NotANumber",
     [](const std::string&, Kind kind) -> Value {
       if (kind == Kind::Date || kind == Kind::Base2Date) return std::string("NaN");
       return std::numeric_limits<float>::quiet_NaN();
     }},
    {"WrongType",
     [](const std::string&, Kind kind) -> Value {
       if (kind == Kind::Int) return std::string("abc");
       return 7;
     }},
    {"Truncated",
     [](const std::string&, Kind kind) -> Value {
       if (IsRecord(kind)) {
         std::vector<uint8_t> stream;
         const std::string whole = Record(kind, 1);
         const auto bytes = Base64::Decode(whole);
         stream.assign(bytes->begin(),
                       bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 5));
         return Base64::Encode(stream);
       }
       if (kind == Kind::Base2Date) return std::string("1");
       if (kind == Kind::Date) return std::string("-");
       return std::string("4-");
     }},
    {"Oversized",
     [](const std::string&, Kind kind) -> Value {
       // A valid record followed by a long run of padding; a dictionary of thousands of
       // entries; numbers and text of tens of thousands of characters.
       if (kind == Kind::Dict) {
         Dictionary<std::string, int32_t> big;
         for (int i = 0; i < 5000; ++i) big.Set(std::to_string(i), kMax32);
         return PrefsUtility::Serialize(big);
       }
       if (IsRecord(kind)) return Record(kind, 1) + std::string(kHuge, 'A');
       if (kind == Kind::Base2Date) return std::string(kHuge, '1');
       return std::string(kHuge, '9');
     }},
};

class HostileValuesTest : public flow::test::GameSceneFixture,
                          public ::testing::WithParamInterface<size_t> {
 protected:
  // Every catalogue key with its default, the kind-unlocked keys, and every record a field,
  // its lands and a stall of the scene can hold (a fresh game writes only those it has reached).
  std::map<std::string, Value> Census() {
    Launch();
    std::map<std::string, Value> keys;
    for (const std::string& key : SavedCatalogue::Keys())
      keys.emplace(key, *SavedCatalogue::DefaultOf(key));
    for (int kind = 0; kind < 22; ++kind)
      keys.emplace("KEY_Fruit_" + std::to_string(kind) + "_Unlocked", 1);
    for (const auto& obj : scene->objects()) {
      if (const auto* field = obj ? obj->GetComponent<TheField>() : nullptr) {
        const std::string key =
            std::string(FieldTypeName(field->fieldType)) + "_" + std::to_string(field->fieldIndex);
        keys.emplace("KEY_OF_FIELD_" + key, Record(Kind::Field, 0));
        for (int land = 0; land < 9; ++land)
          keys.emplace(key + "_" + std::to_string(land), Record(Kind::Land, 0));
      }
      if (const auto* stall = obj ? obj->GetComponent<TheStore>() : nullptr)
        keys.emplace("KEY_OF_STORE_" + std::to_string(stall->storeIndex), Record(Kind::Store, 0));
    }
    scene.reset();
    store->DeleteAll();
    return keys;
  }
};

TEST_P(HostileValuesTest, PlaysThirtySecondsThroughEveryArea) {
  const Hostile& row = kRows[GetParam()];
  const auto keys = Census();
  ASSERT_GT(keys.size(), 300u);
  for (const auto& [key, value] : keys) {
    const Value hostile = row.make(key, KindOf(key, value));
    std::visit(
        [&, k = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int32_t>)
            store->SetInt(k, v);
          else if constexpr (std::is_same_v<T, float>)
            store->SetFloat(k, v);
          else
            store->SetString(k, v);
        },
        hostile);
  }
  Launch();
  Press("TitleButtonPlay");
  // Every area, as the area buttons reach them (those the saved level leaves locked refuse),
  // the farmer walked a stretch in each.
  for (int area : {1, 2, 3, 0}) {
    Press("ListButton[" + std::to_string(area) + "]");
    RunSeconds(2);
    Drag(nf::Vec2(270, 640), nf::Vec2(270, 420));
    RunSeconds(2);
    Lift(nf::Vec2(270, 420));
    RunSeconds(3.4f);
  }
  EXPECT_GE(UserData::GameLevel, 1);
  EXPECT_LE(UserData::GameLevel, 14);
  EXPECT_GE(UserData::Coins, 0);
  // A level outside 1-14 is replaced, and the replacement is logged with the key.
  if (std::string(row.name) != "Limit") {
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("\"KEY_GameLevel\"") != std::string::npos;
    }));
  }
  // The objects a save can make are bounded by what the scene holds (fields, lands, stalls,
  // stack pieces), not by the counts it stores.
  EXPECT_LT(scene->objects().size(), 40000u);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileValuesTest, ::testing::Range<size_t>(0, std::size(kRows)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(kRows[info.param].name);
                         });

}  // namespace
