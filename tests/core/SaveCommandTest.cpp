// noodlefarm save on a data folder of the test's own, as a player or a tester would use it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "game/core/PrefsUtility.h"
#include "game/core/UserData.h"
#include "tests/support/TempDir.h"
#include "tools/savejson/SaveCommand.h"
#include "tools/savejson/SaveJson.h"

namespace {

struct Result {
  int exit;
  std::string out, err;
};

class SaveCommandTest : public ::testing::Test {
 protected:
  // The second argument goes to c.file for export and import and to c.key otherwise, so
  // Run("import", path) and Run("get", key) share one signature.
  Result Run(const std::string& action, const std::string& key = "", const std::string& value = "",
             bool raw = false, bool json = false) {
    nf::SaveCommand c;
    c.action = action;
    (action == "export" || action == "import" ? c.file : c.key) = key;
    c.value = value;
    c.raw = raw;
    c.json = json;
    std::ostringstream out, err;
    const int exit = RunSaveCommand(c, dir.Path(), out, err);
    return {exit, out.str(), err.str()};
  }
  // The store as the next game would open it.
  std::map<std::string, nf::KeyValueStore::Value> Stored() {
    // A store that cannot be read gives an empty map, so a lookup with at() then throws instead of
    // finding a value.
    std::string error;
    auto store = nf::SqliteKeyValueStore::Read(dir.Path(), error);
    return store ? store->Entries() : std::map<std::string, nf::KeyValueStore::Value>{};
  }
  // Writes one entry for each form the commands must handle: a plain int, a serialized record, a
  // date as base-2 text and a string that is not text.
  void Seed() {
    auto store = nf::SqliteKeyValueStore::Open(dir.Path());
    store->SetInt("KEY_COIN_AMOUNT", 1200);
    store->SetString("KEY_OF_FIELD_LuaMi_0", PrefsUtility::Serialize(FieldData{1, 9, 300}));
    store->SetString(
        "INTERUPTION_TIME",
        PrefsUtility::EncodeBase2(DateTime(2026, 6, 1, 1, 0, 0, DateTimeKind::Utc).ToBinary()));
    // The byte 0xFF cannot occur in UTF-8, so this entry cannot be shown as it is and has to be
    // escaped.
    store->SetString("odd", std::string("\xff", 1));
    // Run and Stored open the folder anew, so the entries must have reached it by now. A failed
    // ASSERT leaves Seed only; the calling test goes on.
    ASSERT_TRUE(store->Flush());
  }
  nf::test::TempDir dir{"nf-save"};
};

TEST_F(SaveCommandTest, AMissingDataFolderFailsAndIsNotCreated) {
  nf::test::TempDir parent;
  const std::string missing = parent / "none";
  for (const char* action : {"dump", "get", "set", "export", "import"}) {
    // Key, value and file are all filled in whatever the action, so no action can fail for want of
    // an argument.
    nf::SaveCommand c{action, "KEY_COIN_AMOUNT", "5", parent / "x.json"};
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveCommand(c, missing, out, err), 1) << action;
    EXPECT_NE(err.str().find("does not exist"), std::string::npos) << err.str();
  }
  // Checked after all five actions, so neither the reading nor the writing ones may create the
  // folder on their way to failing.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SaveCommandTest, ANewGameAnswersTheDefaultsTheGameReads) {
  EXPECT_EQ(Run("get", "KEY_COIN_AMOUNT").out, "500\n");
  // A true boolean is stored as the name of its own key, and raw prints that text undecoded.
  EXPECT_EQ(Run("get", "IS_VIBRATE_KEY", "", true).out, "IS_VIBRATE_KEY\n");
  const Result unknown = Run("get", "NO_SUCH_KEY");
  EXPECT_EQ(unknown.exit, 1);
  EXPECT_NE(unknown.err.find("NO_SUCH_KEY"), std::string::npos);
  // Dump lists stored entries only, so the defaults that get answers do not show up here.
  EXPECT_EQ(Run("dump").out, "");
  // Reading must leave the folder as it was, without even an empty database.
  EXPECT_FALSE(std::filesystem::exists(dir / nf::SqliteKeyValueStore::FileName));
}

TEST_F(SaveCommandTest, GetAndDumpDecodeRecordsAndDates) {
  Seed();
  EXPECT_EQ(Run("get", "KEY_COIN_AMOUNT").out, "1200\n");
  // Both sides are compared as parsed JSON, so the order and spacing of the printed members do not
  // matter.
  EXPECT_EQ(
      nlohmann::json::parse(Run("get", "KEY_OF_FIELD_LuaMi_0").out),
      (nlohmann::json{
          {"record", "FieldData"}, {"fieldStatus", 1}, {"landAmount", 9}, {"currentPrice", 300}}));
  EXPECT_EQ(Run("get", "KEY_OF_FIELD_LuaMi_0", "", true).out,
            PrefsUtility::Serialize(FieldData{1, 9, 300}) + "\n");
  EXPECT_EQ(nlohmann::json::parse(Run("get", "INTERUPTION_TIME").out),
            (nlohmann::json{{"date", "2026-06-01T01:00:00.0000000"}, {"kind", "Utc"}}));
  const std::string dump = Run("dump").out;
  EXPECT_NE(dump.find("KEY_COIN_AMOUNT = 1200\n"), std::string::npos) << dump;
  // nlohmann::json keeps object members sorted by name, so currentPrice comes first although it is
  // the last field of the record.
  EXPECT_NE(dump.find("KEY_OF_FIELD_LuaMi_0 = {\"currentPrice\":300,"), std::string::npos);
  // With the C++ escapes resolved, the line holds two backslashes before xFF: the byte is shown as
  // the text \xFF, and JSON quoting doubles its backslash.
  EXPECT_NE(dump.find("odd = \"\\\\xFF\"\n"), std::string::npos) << dump;
  const auto json = nlohmann::json::parse(Run("dump", "", "", false, true).out);
  EXPECT_EQ(json["entries"]["KEY_COIN_AMOUNT"]["value"], 1200);
}

TEST_F(SaveCommandTest, SetWritesInTheFormGetPrints) {
  Seed();
  struct Case {
    std::string key, value;
    bool raw;
    nf::KeyValueStore::Value stored;
  };
  const DateTime date(2027, 1, 2, 3, 4, 5, DateTimeKind::Utc);
  // The cases run in order on one store. They cover the largest int32, a raw number that is still
  // stored as an int, a key without an entry that takes a number, records, a date and a boolean.
  // The last case replaces the field record written earlier with text that is no record, which
  // only raw allows.
  const std::vector<Case> cases = {
      {"KEY_COIN_AMOUNT", "2147483647", false, 2147483647},
      {"KEY_COIN_AMOUNT", "-7", true, -7},
      {"GameLevel_never_written_family_key", "3", false, 3},
      {"KEY_OF_FIELD_LuaMi_0",
       R"({"record":"FieldData","fieldStatus":0,"landAmount":4,"currentPrice":-999})", false,
       PrefsUtility::Serialize(FieldData{0, 4, -999})},
      {"KEY_OF_STORE_2",
       R"({"record":"StoreData","storeStatus":1,"storeLevel":2,"currentPrice":3,"coinGet":4,"coinCount":5,"speedLevel":6})",
       false, PrefsUtility::Serialize(StoreData{1, 2, 3, 4, 5, 6})},
      {"INTERUPTION_TIME", R"({"date":"2027-01-02T03:04:05.0000000","kind":"Utc"})", false,
       PrefsUtility::EncodeBase2(date.ToBinary())},
      {"IS_MUTE_KEY", "IS_MUTE_KEY", false, std::string("IS_MUTE_KEY")},
      {"KEY_OF_FIELD_LuaMi_0", "garbage on purpose", true, std::string("garbage on purpose")},
  };
  for (const Case& c : cases) {
    const Result r = Run("set", c.key, c.value, c.raw);
    ASSERT_EQ(r.exit, 0) << c.key << ": " << r.err;
    // The comparison is between variants, so the type must match too: the int 3 is not equal to
    // the string "3".
    EXPECT_EQ(Stored().at(c.key), c.stored) << c.key;
  }
}

TEST_F(SaveCommandTest, AMalformedSetChangesNothing) {
  Seed();
  const auto before = Stored();
  // In order: no number, one above the int32 maximum, a fraction, a record lacking two fields,
  // text that is no record, a day February does not have, and a word instead of a date.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"KEY_COIN_AMOUNT", "abc"},
      {"KEY_COIN_AMOUNT", "2147483648"},
      {"KEY_COIN_AMOUNT", "1.5"},
      {"KEY_OF_FIELD_LuaMi_0", R"({"record":"FieldData","fieldStatus":1})"},
      {"KEY_OF_FIELD_LuaMi_0", "plain text"},
      {"INTERUPTION_TIME", R"({"date":"2027-02-31T00:00:00.0000000","kind":"Utc"})"},
      {"INTERUPTION_TIME", "tomorrow"},
  };
  for (const auto& [key, value] : bad) {
    const Result r = Run("set", key, value);
    EXPECT_EQ(r.exit, 1) << key << " " << value;
    EXPECT_FALSE(r.err.empty());
  }
  // Raw skips the decoding of records and dates, but an int key still demands a number.
  EXPECT_EQ(Run("set", "KEY_COIN_AMOUNT", "x", true).exit, 1);
  // Comparing the whole store once at the end covers all eight refused writes.
  EXPECT_EQ(Stored(), before);
}

TEST_F(SaveCommandTest, WritesAreRefusedWhileAGameHoldsTheStore) {
  Seed();
  // Exported before the lock is taken, so the import below has a valid file and the lock is what
  // stops it.
  const std::string exported = dir / "copy.json";
  ASSERT_EQ(Run("export", exported).exit, 0);
  const auto before = Stored();
  {
    const auto game = nf::StoreLock::Shared(dir.Path());
    ASSERT_TRUE(game);
    // Both commands run while the list is built, so they have finished before the first check.
    for (const Result& r : {Run("set", "KEY_COIN_AMOUNT", "1"), Run("import", exported)}) {
      EXPECT_EQ(r.exit, 1);
      EXPECT_NE(r.err.find("a game is running"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Run("get", "KEY_COIN_AMOUNT").out, "1200\n");  // reading is fine
  }
  EXPECT_EQ(Stored(), before);
  // The lock ended with the block above, so the same set that was refused now succeeds.
  EXPECT_EQ(Run("set", "KEY_COIN_AMOUNT", "1").exit, 0);
}

TEST_F(SaveCommandTest, ExportThenImportRestoresTheGame) {
  Seed();
  const auto before = Stored();
  const std::string file = dir / "save.json";
  ASSERT_EQ(Run("export", file).exit, 0);
  ASSERT_EQ(Run("set", "KEY_COIN_AMOUNT", "3").exit, 0);
  // The value is JSON, hence the inner quotes. The key is not in the exported file, so the import
  // must remove it for the stores to match again.
  ASSERT_EQ(Run("set", "extra", "\"text\"").exit, 0);
  const Result r = Run("import", file);
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(Stored(), before);

  // An int entry without its value, then JSON that breaks off after the brace; absent.json is
  // never written.
  std::ofstream(dir / "bad.json") << R"({"entries": {"KEY_COIN_AMOUNT": {"type": "int"}}})";
  std::ofstream(dir / "notjson.json") << "{";
  for (const char* name : {"bad.json", "notjson.json", "absent.json"})
    EXPECT_EQ(Run("import", dir / name).exit, 1) << name;
  EXPECT_EQ(Stored(), before);
}

TEST_F(SaveCommandTest, AnUnreadableStoreIsNeitherReadNorReplacedBySet) {
  std::ofstream(dir / nf::SqliteKeyValueStore::FileName) << "not a database at all";
  EXPECT_EQ(Run("dump").exit, 1);
  EXPECT_EQ(Run("set", "KEY_COIN_AMOUNT", "5").exit, 1);
  std::ifstream f(dir / nf::SqliteKeyValueStore::FileName);
  // The file must keep its exact content: set has to fail rather than start a new database in its
  // place.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "not a database at all");
}

}  // namespace
