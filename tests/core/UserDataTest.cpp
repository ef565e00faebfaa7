// The save store over a fresh memory store per test.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "game/core/PrefsUtility.h"
#include "game/core/SavedCatalogue.h"
#include "game/core/UserData.h"

namespace {

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  // UserData is static, so its cached values and subscriptions would reach into the next test. The
  // subscribed lambdas also refer to locals of the test that has just ended.
  void TearDown() override { UserData::ResetForTests(); }

  // As after the app was killed and launched again over what the store holds.
  void Restart() {
    // The reset drops what was held in memory, while the store object lives on in the fixture.
    // Whatever a test reads after this call was therefore written to the store before it.
    UserData::ResetForTests();
    UserData::Install(store);
  }

  std::shared_ptr<nf::MemoryKeyValueStore> store = std::make_shared<nf::MemoryKeyValueStore>();
};

TEST_F(UserDataTest, FreshStoreReadsTheDefaultsAndHoldsNothing) {
  struct Case {
    // A reference to the property itself, so its value is read at the comparison and its Key() can
    // name a failing case.
    const SavedValue<int32_t>& value;
    int32_t expected;
  };
  const Case cases[] = {
      {UserData::Coins, 500},
      {UserData::GameLevel, 1},
      {UserData::TutorialIndex, 1},
      {UserData::TutorialBarIndex, 1},
      {UserData::IsBarTutorial, 1},
      {UserData::FarmBarnLv, 1},
      {UserData::RanchBarnLv, 1},
      {UserData::SeaBarnLv, 1},
      {UserData::LuaMiCapacity, 1},
      {UserData::SuaBoCapacity_PhoMai, 1},
      {UserData::PlayerSpeedLv, 1},
      {UserData::SeaStaffStackLv, 1},
      {UserData::FarmStaff, 0},
      {UserData::SeaStaff, 0},
      {UserData::VatMiCuaHang, 0},
      {UserData::CuaKho, 0},
      {UserData::WaitingTimeOfButtonBar, 1800},
      {UserData::Stage, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.value.Key();
  EXPECT_TRUE(UserData::IsVibrate.Get());
  EXPECT_FALSE(UserData::IsMute.Get());
  EXPECT_FALSE(UserData::IsMuteBGM);
  EXPECT_EQ(UserData::PlayCount.Get(), 0);
  EXPECT_EQ(UserData::HighScore, 0);
  EXPECT_EQ(UserData::InteruptionTime, ForwardTimeStamp::None);
  // None of the reads above may write its default back. Only an explicit write or a save puts
  // entries into the store.
  EXPECT_TRUE(store->Entries().empty());
}

TEST_F(UserDataTest, SetterWritesThenRaisesEvenWhenUnchanged) {
  std::vector<std::pair<int32_t, int32_t>> seen;  // (argument, stored at the time of the raise)
  // The callback reads the store itself, with -1 for an absent key. A raise that came before the
  // write would record the old value in the second member.
  UserData::OnUpdateCoin.Subscribe(this, nullptr, [&](int32_t v) {
    seen.emplace_back(v, store->GetInt("KEY_COIN_AMOUNT", -1));
  });
  // From the default: 500 - 120 = 380. The next line assigns the same 380 and must raise again,
  // and the += then reads 380 and writes 400, which makes three events.
  UserData::Coins = UserData::Coins - 120;
  UserData::Coins = 380;
  UserData::Coins += 20;
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{380, 380}, {380, 380}, {400, 400}}));
  EXPECT_EQ(store->GetInt("KEY_COIN_AMOUNT"), 400);
  // Assigning one property to another copies the value.
  UserData::GameLevel = 4;
  UserData::StoreUnlockedId = UserData::GameLevel;
  EXPECT_EQ(store->GetInt("KEY_StoreUnlockedId"), 4);
}

TEST_F(UserDataTest, BooleansAreTheKeysTextOrEmpty) {
  // This setting is read from the store each time, so text put there directly counts at once.
  // Whatever is not empty means true, not just the key's name.
  store->SetString("IS_MUTE_BGM_KEY", "anything");
  EXPECT_TRUE(UserData::IsMuteBGM);
  store->SetString("IS_MUTE_BGM_KEY", "");
  EXPECT_FALSE(UserData::IsMuteBGM);
  // An empty entry is false, not the default (true) of IsVibrate.
  store->SetString("IS_VIBRATE_KEY", "");
  // Nothing in this test has read IsVibrate before, so Get still goes to the store and not to a
  // cached value.
  EXPECT_FALSE(UserData::IsVibrate.Get());

  std::vector<bool> raised;
  UserData::OnChangeMuteBGMSetting.Subscribe(this, nullptr, [&](bool v) { raised.push_back(v); });
  UserData::IsMuteBGM = true;
  EXPECT_EQ(store->GetString("IS_MUTE_BGM_KEY"), "IS_MUTE_BGM_KEY");
  EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(UserDataTest, CachedSettingsReachTheStoreOnlyThroughSave) {
  std::vector<bool> mute;
  UserData::OnChangeMuteSetting.Subscribe(this, nullptr, [&](bool v) { mute.push_back(v); });
  EXPECT_FALSE(UserData::IsMute.Get());
  UserData::IsMute = true;
  UserData::IsVibrate = false;
  UserData::IsMuteBGM = true;
  // The event is raised at the assignment, although the value waits in memory until Save.
  EXPECT_EQ(mute, std::vector<bool>{true});
  EXPECT_FALSE(store->HasKey("IS_MUTE_KEY"));

  Restart();  // killed without a pause
  EXPECT_FALSE(UserData::IsMute.Get());
  EXPECT_TRUE(UserData::IsVibrate.Get());
  // IsMuteBGM writes straight to the store, so it outlives the restart, while the two cached
  // settings fall back to their defaults.
  EXPECT_TRUE(UserData::IsMuteBGM);

  UserData::IsMute = true;
  UserData::Save();
  Restart();
  EXPECT_TRUE(UserData::IsMute.Get());
}

TEST_F(UserDataTest, ASettingWrittenBeforeItWasReadIsKept) {
  // The stored false is there to be mistaken for the current value: the first Get comes after the
  // assignment and must not load the entry over it.
  store->SetString("IS_MUTE_KEY", "");
  UserData::IsMute = true;
  EXPECT_TRUE(UserData::IsMute.Get());
  UserData::Save();
  EXPECT_EQ(store->GetString("IS_MUTE_KEY"), "IS_MUTE_KEY");
}

TEST_F(UserDataTest, SaveOnAFreshStoreWritesExactlyTheFiveSettingsAndFlushes) {
  UserData::Save();
  EXPECT_EQ(store->flushCount, 1);
  std::vector<std::string> keys;
  // The keys are collected in the order Entries gives them, which is alphabetical, and compared as
  // a whole. An extra key fails the test just as a lacking one does.
  for (const auto& [key, value] : store->Entries()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"HIGH_SCORE_KEY", "IS_MUTE_KEY", "IS_VIBRATE_KEY",
                                      "PLAY_COUNT_KEY", "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY"}));
  // Save writes settings that were never assigned as well, each with its default: 0 here, the
  // empty string for false and the key's name for true.
  EXPECT_EQ(std::get<int32_t>(store->Entries().at("PLAY_COUNT_KEY")), 0);
  EXPECT_EQ(store->GetString("IS_MUTE_KEY"), "");
  EXPECT_EQ(store->GetString("IS_VIBRATE_KEY"), "IS_VIBRATE_KEY");
  const auto houseAd =
      PrefsUtility::DecodeDate(store->GetString("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY"));
  ASSERT_TRUE(houseAd);
  EXPECT_EQ(*houseAd, DateTime(2000, 1, 1, 16, 32, 0, DateTimeKind::Local));
  EXPECT_EQ(houseAd->Kind(), DateTimeKind::Local);
  using Dict = Dictionary<std::string, int32_t>;
  EXPECT_EQ(PrefsUtility::Deserialize<Dict>(store->GetString("HIGH_SCORE_KEY")), Dict{});
}

// A store that cannot reach the device (the stand-in for one that could not be opened) never
// hears that it saved.
TEST_F(UserDataTest, ASaveThatCannotReachTheDeviceSaysSo) {
  std::vector<std::string> lines;
  const auto previous = nf::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  store = std::make_shared<nf::MemoryKeyValueStore>(false);
  Restart();
  UserData::Save();
  // Restored before the first ASSERT, which would leave the test at once and keep a sink that
  // refers to the local list.
  nf::Log::SetSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("UserData: saved"), std::string::npos);
  EXPECT_NE(lines[0].find("UserData: not saved"), std::string::npos);
}

TEST_F(UserDataTest, HighScoreIsEntryOneOfTheCachedTable) {
  // The score goes into the cached table under the key "1", so the store has no HIGH_SCORE_KEY
  // until Save writes the whole table.
  UserData::HighScore = 77;
  EXPECT_EQ(UserData::HighScore, 77);
  EXPECT_FALSE(store->HasKey("HIGH_SCORE_KEY"));
  UserData::Save();
  Restart();
  // The outer parentheses keep the commas in the type and its braces from being taken as
  // separators between macro arguments.
  EXPECT_EQ((UserData::HighScoreDict.Get()), (Dictionary<std::string, int32_t>{{"1", 77}}));
}

TEST_F(UserDataTest, DeleteAllLeavesCachedSettingsForTheNextSave) {
  UserData::IsVibrate = false;
  UserData::Coins = 9;
  store->DeleteAll();
  // Coins has no cache, so with its entry gone it reads the default again. IsVibrate still answers
  // from memory, and the Save below puts that false back into the emptied store.
  EXPECT_EQ(UserData::Coins, 500);
  EXPECT_FALSE(UserData::IsVibrate.Get());
  UserData::Save();
  EXPECT_EQ(store->GetString("IS_VIBRATE_KEY"), "");
}

TEST_F(UserDataTest, FieldRecordsAreStoredOnFirstLoad) {
  const auto farm = UserData::LoadField("LuaMi_0");
  // The two loaders differ in the default they create: a farm field starts with a landAmount of 9,
  // a ranch field with 1. Both use the same key prefix.
  EXPECT_EQ(*farm, (FieldData{0, 9, -999}));
  EXPECT_EQ(PrefsUtility::Deserialize<FieldData>(store->GetString("KEY_OF_FIELD_LuaMi_0")), *farm);
  const auto ranch = UserData::LoadFieldRanch("TrungGa_1");
  EXPECT_EQ(*ranch, (FieldData{0, 1, -999}));
  EXPECT_TRUE(store->HasKey("KEY_OF_FIELD_TrungGa_1"));

  farm->fieldStatus = 1;
  farm->currentPrice = 250;
  UserData::SaveField("LuaMi_0", *farm);
  // The second load finds the saved record and must not write the default over it.
  EXPECT_EQ(*UserData::LoadField("LuaMi_0"), (FieldData{1, 9, 250}));
}

TEST_F(UserDataTest, LandRecordsAreNotStoredUntilSaved) {
  const auto land = UserData::LoadLand("Gia_0_3", 3, FieldType::Gia);
  EXPECT_EQ(*land, (LandData{3, LandStatus::Clear, FieldType::Gia}));
  // Unlike LoadField and LoadStore, LoadLand builds its default from the arguments and writes
  // nothing.
  EXPECT_TRUE(store->Entries().empty());
  land->landStatus = LandStatus::HaveSeed;
  UserData::SaveLand("Gia_0_3", *land);
  // The arguments differ on purpose from the saved record, 0 and LuaMi against 3 and Gia, so an
  // equal result can only have come from the store.
  EXPECT_EQ(*UserData::LoadLand("Gia_0_3", 0, FieldType::LuaMi), *land);
}

TEST_F(UserDataTest, StallRecordsAreStoredOnFirstLoad) {
  EXPECT_EQ(*UserData::LoadStore(4), (StoreData{0, 1, -999, 0, 0, 1}));
  EXPECT_TRUE(store->HasKey("KEY_OF_STORE_4"));
  UserData::SaveStore(4, StoreData{1, 2, 300, 5, 6, 3});
  EXPECT_EQ(*UserData::LoadStore(4), (StoreData{1, 2, 300, 5, 6, 3}));
}

TEST_F(UserDataTest, AnUnreadableRecordCountsAsAbsentWithOneLogLine) {
  std::vector<std::string> lines;
  auto previous = nf::Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
  nf::Log::SetQuiet(true);
  // A well-formed record of another type: it decodes as FieldData but not as StoreData. The text
  // on the next line does not decode at all.
  store->SetString("KEY_OF_STORE_2", PrefsUtility::Serialize(FieldData{}));  // wrong type
  store->SetString("HIGH_SCORE_KEY", "@@@");
  EXPECT_EQ(*UserData::LoadStore(2), (StoreData{0, 1, -999, 0, 0, 1}));
  EXPECT_EQ(UserData::HighScore, 0);
  // The sink and the quiet flag are global and the sink refers to a local, so both are put back
  // before an ASSERT can leave the test.
  nf::Log::SetSink(previous);
  nf::Log::SetQuiet(false);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("KEY_OF_STORE_2"), std::string::npos);
  // Loading also replaced the unreadable entry with the default record, as it does for an absent
  // one.
  EXPECT_EQ(*PrefsUtility::Deserialize<StoreData>(store->GetString("KEY_OF_STORE_2")),
            (StoreData{0, 1, -999, 0, 0, 1}));
}

TEST_F(UserDataTest, TimeStampsStartAtNowWhenAbsent) {
  const int64_t now = 638'000'000'000'000'000;  // some day in 2022
  // A stepped clock moves only when told to, so the Now() in the check below equals the one taken
  // inside LoadTimeOfKey.
  nf::Clock::SetStepped(true);
  nf::Clock::Set({now, std::nullopt});
  const DateTime first = UserData::LoadTimeOfKey("KEY_BONUS_GAME");
  EXPECT_EQ(first, DateTime::Now());
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  ASSERT_TRUE(store->HasKey("KEY_BONUS_GAME"));
  EXPECT_EQ(store->GetString("KEY_BONUS_GAME").front(), '-');  // local: bit 63 set

  const DateTime later = first.AddSeconds(90);
  UserData::SaveTimeOfKey("KEY_BONUS_GAME", later);
  // The stamp lies 90 s after the start and the clock now stands at 120 s, so the stamp is 30 s in
  // the past.
  nf::Clock::Advance(120);  // a stamp is read back as stored once it is not in the future
  EXPECT_EQ(UserData::LoadTimeOfKey("KEY_BONUS_GAME") - first, 90.0);
  // The clock is shared by the whole process, so later tests need it back.
  nf::Clock::Reset();
}

TEST_F(UserDataTest, InteruptionTimeNeverMovesBackwards) {
  const DateTime t(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
  UserData::InteruptionTime = t.ToBinary();  // nothing stored: always written
  EXPECT_EQ(store->flushCount, 1);
  // The base-2 text has no leading zeros. ToBinary marks Utc with bit 62, which is then the
  // highest bit set, so the text has 63 digits and starts with 1.
  EXPECT_EQ(store->GetString("INTERUPTION_TIME").size(), 63u);
  EXPECT_EQ(store->GetString("INTERUPTION_TIME").front(), '1');
  EXPECT_EQ(UserData::InteruptionTime, t.ToBinary());

  // One second earlier than the stored time, so the assignment is ignored.
  UserData::InteruptionTime = t.AddSeconds(-1).ToBinary();
  EXPECT_EQ(UserData::InteruptionTime, t.ToBinary());
  UserData::InteruptionTime = t.AddSeconds(30).ToBinary();
  EXPECT_EQ(UserData::InteruptionTime, t.AddSeconds(30).ToBinary());
  // One flush for the first write and one for the step of 30 s; the ignored assignment did not
  // flush.
  EXPECT_EQ(store->flushCount, 2);

  // In order: empty, a digit that is not binary, trailing text, a sign, and 65 digits where a
  // stamp has 64 bits at most.
  for (const std::string& bad :
       std::vector<std::string>{"", "102", "1x", "-1", std::string(65, '1')}) {
    store->SetString("INTERUPTION_TIME", bad);
    EXPECT_EQ(UserData::InteruptionTime, ForwardTimeStamp::None) << bad;
  }
}

TEST_F(UserDataTest, KindUnlockAndFormattedKeys) {
  std::vector<int32_t> unlocked;
  UserData::OnUnlockedNewField.Subscribe(this, nullptr, [&](int32_t k) { unlocked.push_back(k); });
  UserData::UnlockNewField(6);
  EXPECT_EQ(unlocked, std::vector<int32_t>{6});
  // Unlocking only raises the event. Storing the state is left to whoever handles it.
  EXPECT_TRUE(store->Entries().empty());
  // The key carries the number of the enum value, not its name.
  EXPECT_EQ(UserData::FruitUnlockedKey(FieldType::TrungGa), "KEY_Fruit_6_Unlocked");

  // The number replaces {0}, so the key is Level_3, and an absent entry reads as 0.
  EXPECT_EQ(UserData::GetValueKey("Level_{0}", 3), 0);
  UserData::SetValueKey("Level_{0}", 3, 8);
  EXPECT_EQ(store->GetInt("Level_3"), 8);
  EXPECT_EQ(UserData::GetValueKey("Level_{0}", 3), 8);
}

TEST_F(UserDataTest, ResetClearsEveryEventList) {
  int calls = 0;
  // One list belongs to a value written straight to the store, the other to a cached setting, so
  // the reset has to reach both kinds.
  UserData::OnUpdateCuaKho.Subscribe(this, nullptr, [&](int32_t) { ++calls; });
  UserData::OnChangeVibrateSetting.Subscribe(this, nullptr, [&](bool) { ++calls; });
  UserData::ResetForTests();
  UserData::CuaKho = 1;
  UserData::IsVibrate = false;
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(UserData::OnUpdateCuaKho.Count(), 0u);
}

}  // namespace

namespace {

TEST(SavedCatalogueTest, EveryFixedKeyAnswersTheStoredFormOfItsDefault) {
  using V = SavedCatalogue::Value;
  // Defaults come in the form the store would hold: an int stays an int, false is the empty string
  // and true is the key's own name.
  EXPECT_EQ(SavedCatalogue::DefaultOf("KEY_COIN_AMOUNT"), V(500));
  EXPECT_EQ(SavedCatalogue::DefaultOf("KEY_WaitingTimeOfButtonBar"), V(1800));
  EXPECT_EQ(SavedCatalogue::DefaultOf("IS_MUTE_BGM_KEY"), V(std::string()));
  EXPECT_EQ(SavedCatalogue::DefaultOf("IS_VIBRATE_KEY"), V(std::string("IS_VIBRATE_KEY")));
  EXPECT_EQ(SavedCatalogue::DefaultOf("PLAY_COUNT_KEY"), V(0));
  // Records and key families have no fixed default.
  EXPECT_FALSE(SavedCatalogue::DefaultOf("KEY_OF_STORE_0"));
  EXPECT_FALSE(SavedCatalogue::DefaultOf("Unknown"));
}

}  // namespace
