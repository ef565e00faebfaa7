// Our saved records, dictionaries and dates against Mono's own BinaryFormatter (the nrbf-peer
// beside the repository): the bytes must be the platform's, not our idea of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/device/Clock.h"
#include "game/core/NrbfFormat.h"
#include "game/core/PrefsUtility.h"

namespace {

using Dict = Dictionary<std::string, int32_t>;

// Makes the text one shell argument, so spaces and commas in it survive. The text must not contain
// a single quote, which would end the argument early.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Runs an external peer program and compares its output with ours. Encode returns the peer's
// Base64 for a record or dictionary, while the date tests call Peer directly with tobinary and
// frombinary. Both sides must work in the same zone and with the same library name, or the results
// differ for reasons other than the format.
class NrbfPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(NF_NRBF_PEER))
      GTEST_SKIP() << "no nrbf-peer at " << NF_NRBF_PEER << " (it lives in ../shared/tools)";
    const char* tz = std::getenv("TZ");
    if (tz) savedTz_ = tz;
  }
  void TearDown() override {
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    nf::Clock::Reset();
  }

  // The peer's first line of output; the test fails when it does not answer.
  std::string Peer(const std::string& args, const char* tz = "UTC") {
    // The TZ assignment in front of the command applies to the peer alone and leaves this
    // process's zone as it is.
    const std::string command = std::string("TZ=") + tz + " " + NF_NRBF_PEER + " " + args;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    // All output is read up to the end, not just the first line, so the peer is not cut off while
    // it is still writing.
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    // Exit status 3 gets its own message because it means the peer had no Mono to run, which says
    // nothing about the bytes.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
      ADD_FAILURE() << "the peer could not run Mono (scripts/setup.sh installs it)";
      return "";
    }
    EXPECT_EQ(status, 0) << command;
    // Without a line break, find gives npos and the whole output is returned.
    return out.substr(0, out.find('\n'));
  }
  std::string Encode(const std::string& args) {
    // The library name is part of the stream, so the peer has to write the same one for the bytes
    // to match.
    return Peer("encode --assembly " + Quoted(NrbfNames::GameLibrary) + " " + args);
  }
  // Sets the zone for our own conversions. A Peer call must name the same zone itself, because its
  // tz argument, UTC by default, overrides the inherited TZ.
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

  std::optional<std::string> savedTz_;
};

TEST_F(NrbfPeerTest, RecordsAreTheBytesTheFormatterWrites) {
  // The extremes show that all four bytes of each number are written with the right sign and
  // order.
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  for (const FieldData& r : {FieldData{0, 9, -999}, FieldData{1, 1, 0}, FieldData{lo, hi, -1}})
    EXPECT_EQ(PrefsUtility::Serialize(r),
              Encode("field " + std::to_string(r.fieldStatus) + " " + std::to_string(r.landAmount) +
                     " " + std::to_string(r.currentPrice)));
  // The last record holds numbers that name no status or kind. They must be stored as plain
  // numbers, without being clamped or refused.
  for (const LandData& r : {LandData{0, LandStatus::Clear, FieldType::LuaMi},
                            LandData{8, LandStatus::GrowUp, FieldType::DefaultAll},
                            LandData{hi, static_cast<LandStatus>(lo), static_cast<FieldType>(-1)}})
    EXPECT_EQ(PrefsUtility::Serialize(r),
              Encode("land " + std::to_string(r.landId) + " " +
                     std::to_string(static_cast<int32_t>(r.landStatus)) + " " +
                     std::to_string(static_cast<int32_t>(r.seedType))));
  for (const StoreData& r : {StoreData{0, 1, -999, 0, 0, 1}, StoreData{1, 10, 7000, 130, 26, 9},
                             StoreData{lo, hi, lo, hi, -1, 0}})
    EXPECT_EQ(PrefsUtility::Serialize(r),
              Encode("store " + std::to_string(r.storeStatus) + " " + std::to_string(r.storeLevel) +
                     " " + std::to_string(r.currentPrice) + " " + std::to_string(r.coinGet) + " " +
                     std::to_string(r.coinCount) + " " + std::to_string(r.speedLevel)));
}

// Sizes on both sides of each growth of the bucket count (3, 7, 17, 37, 89, 197, 431, 919),
// keys added in an order that is not their sorted one.
TEST_F(NrbfPeerTest, DictionariesKeepTheirOrderAndThePlatformsBucketCount) {
  for (int n : {0, 1, 2, 3, 4, 8, 17, 18, 37, 38, 39, 89, 90, 197, 198, 431, 432}) {
    Dict dict;
    std::string args = "dict";
    for (int i = n; i > 0; --i) {
      // 7919 and 1000 share no factor, so the indexes up to 432 give distinct keys and the
      // dictionary really reaches n entries. For n = 4 the keys are k676, k757, k838 and k919.
      const std::string key = "k" + std::to_string(i * 7919 % 1000);
      if (dict.Find(key)) continue;
      dict.Set(key, i - 500);
      args += " " + key + "=" + std::to_string(i - 500);
    }
    const std::string theirs = Encode(args);
    EXPECT_EQ(PrefsUtility::Serialize(dict), theirs) << n << " entries";
    const auto read = PrefsUtility::Deserialize<Dict>(theirs);
    ASSERT_TRUE(read) << n;
    EXPECT_EQ(*read, dict);
    // The bucket count and version are numbers in the stream, so the dictionary read back must
    // report the same ones as the one built here.
    EXPECT_EQ(read->HashSize(), dict.HashSize());
    EXPECT_EQ(read->Version(), dict.Version());
  }
  const Dict text{{"日本", -5}, {"", 0}, {"1", 99}};
  // The bare =0 argument is the entry with the empty key.
  EXPECT_EQ(PrefsUtility::Serialize(text), Encode("dict '日本=-5' =0 1=99"));
}

// Local times from 1900 on: before, zones ran on local mean time, whose offsets the platform cuts
// to whole minutes (Tokyo's +9:18:59 becomes +9:18); the game stores no such date.
TEST_F(NrbfPeerTest, DatesAreStoredAsTheFormatterStoresThem) {
  struct Case {
    const char* text;
    nf::Clock::Civil civil;
    const char* kind;
  };
  // The local cases include an ambiguous and a nonexistent Berlin time, and the same texts are
  // ordinary times in Tokyo. The utc cases lie near both ends of the calendar, and two cases carry
  // fractions down to a single tick.
  const std::vector<Case> cases = {
      {"2026-06-01 10:00:00", {2026, 6, 1, 10, 0, 0, 0}, "local"},
      {"2026-10-25 02:30:00", {2026, 10, 25, 2, 30, 0, 0}, "local"},  // repeated hour
      {"2026-03-29 02:30:00", {2026, 3, 29, 2, 30, 0, 0}, "local"},   // skipped hour
      {"2000-01-01 16:32:00", {2000, 1, 1, 16, 32, 0, 0}, "local"},
      {"0001-01-01 01:00:00", {1, 1, 1, 1, 0, 0, 0}, "utc"},
      {"9999-12-31 23:59:59.9999999", {9999, 12, 31, 23, 59, 59, 9999999}, "utc"},
      {"2026-06-01 10:00:00.1234567", {2026, 6, 1, 10, 0, 0, 1234567}, "unspecified"},
  };
  for (const char* tz : {"Europe/Berlin", "Asia/Tokyo"}) {
    Zone(tz);
    for (const Case& c : cases) {
      // The second letter is needed because utc and unspecified both begin with u.
      const DateTimeKind kind = c.kind[0] == 'l'                       ? DateTimeKind::Local
                                : c.kind[0] == 'u' && c.kind[1] == 't' ? DateTimeKind::Utc
                                                                       : DateTimeKind::Unspecified;
      const DateTime ours(nf::Clock::TicksFromCivil(c.civil), kind);
      EXPECT_EQ(std::to_string(ours.ToBinary()),
                Peer("tobinary " + Quoted(c.text) + " " + c.kind, tz))
          << tz << " " << c.text;
      // The last argument turns exceptions off, so output that is not JSON gives a discarded value
      // and fails the is_object check below.
      const auto read = nlohmann::json::parse(
          Peer("frombinary " + std::to_string(ours.ToBinary()), tz), nullptr, false);
      ASSERT_TRUE(read.is_object()) << c.text;
      // The peer reports ticks as a JSON string, so the comparison is between texts.
      EXPECT_EQ(read["ticks"], std::to_string(DateTime::FromBinary(ours.ToBinary())->Ticks()))
          << tz << " " << c.text;
    }
  }
}

// The clock read during the repeated hour's first pass is stored as that instant, and the
// platform reads it back so.
TEST_F(NrbfPeerTest, NowOnTheFirstPassOfTheRepeatedHour) {
  Zone("Europe/Berlin");
  nf::Clock::SetStepped(true);
  nf::Clock::Set({nf::Clock::TicksFromCivil({2026, 10, 25, 0, 30, 0, 0}), std::nullopt});
  const auto read = nlohmann::json::parse(
      Peer("frombinary " + std::to_string(DateTime::Now().ToBinary()), "Europe/Berlin"));
  // On the second pass the dateTime field would also read 02:30. Only the utc field, 00:30 instead
  // of 01:30, shows which pass was stored.
  EXPECT_EQ(read["utc"], "2026-10-25 00:30:00.0000000");
  EXPECT_EQ(read["dateTime"], "2026-10-25 02:30:00.0000000");
}

}  // namespace
