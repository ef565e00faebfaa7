// Saved games a device or a curious player can produce, loaded into the whole game scene and
// played: the game starts, clamps what it must, builds a bounded number of objects, logs what
// it replaced, and never sells the player something they already own.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/device/Language.h"
#include "game/characters/MainPlayer.h"
#include "game/characters/Player.h"
#include "game/core/PrefsUtility.h"
#include "game/farm/TheField.h"
#include "game/store/TheStore.h"
#include "tests/flow/GameSceneFixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class SavedGameTest : public flow::test::GameSceneFixture {
 protected:
  bool Logged(std::initializer_list<std::string_view> parts) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return std::all_of(parts.begin(), parts.end(),
                         [&](std::string_view p) { return line.find(p) != std::string::npos; });
    });
  }
  template <class T>
  T& On(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }
};

TEST_F(SavedGameTest, ALevelAtTheTopOfTheRangeStartsAsTheLastLevel) {
  store->SetInt("KEY_GameLevel", kMax);
  store->SetInt("KEY_FarmBarnLv", kMax);
  Launch();
  RunSeconds(5);
  EXPECT_EQ(UserData::GameLevel, 14);
  EXPECT_EQ(UserData::FarmBarnLv, 10);
  EXPECT_TRUE(Logged({"\"KEY_GameLevel\"", "2147483647", "14 is used"}));
  // Reported once, not once a read.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("\"KEY_GameLevel\" holds") != std::string::npos;
                          }),
            1);
  // Nothing was written over what the player's save holds.
  EXPECT_EQ(store->GetInt("KEY_GameLevel"), kMax);
}

TEST_F(SavedGameTest, WrongTypesReadAsTheNumberTheyHoldOrTheDefault) {
  store->SetString("KEY_GameLevel", "3");
  store->SetString("KEY_COIN_AMOUNT", "abc");
  store->SetFloat("KEY_PlayerStackLv", 4.f);
  store->SetInt("KEY_BapKho", -20);
  Launch();
  EXPECT_EQ(UserData::GameLevel, 3);
  EXPECT_EQ(UserData::Coins, 500);
  EXPECT_EQ(UserData::PlayerStackLv, 4);
  EXPECT_EQ(UserData::BapKho, 0);
  EXPECT_TRUE(Logged({"\"KEY_GameLevel\" holds the text \"3\"; 3 is used"}));
  EXPECT_TRUE(Logged({"\"KEY_COIN_AMOUNT\" holds the text \"abc\"; 500 is used"}));
  EXPECT_TRUE(Logged({"\"KEY_BapKho\" holds -20; 0 is used"}));
}

TEST_F(SavedGameTest, AFieldRecordBuildsNoMoreLandsThanTheFieldHolds) {
  store->SetString("KEY_OF_FIELD_LuaMi_0", PrefsUtility::Serialize(FieldData{1, 100000, 0}));
  Launch();
  Run(60);
  EXPECT_EQ(On<TheField>("LuaMi_0").LandList.size(), 9u);
  EXPECT_TRUE(Logged({"KEY_OF_FIELD_LuaMi_0", "landAmount 100000; 9 is used"}));
}

TEST_F(SavedGameTest, AHugeCarriedCountBuildsABoundedStack) {
  store->SetInt("KEY_LuaMiThuHoach", 2'000'000'000);
  store->SetInt("KEY_VatMiThuHoach", kMax);
  Launch();
  Run(60);
  MainPlayer* stack = Player::Instance()->mainPlayer.Get();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->StackTotalRow, 2 * MainPlayer::kMaxRowsOfKind);
  // The count itself is the player's: kept as it is.
  EXPECT_EQ(UserData::LuaMiThuHoach, 2'000'000'000);
}

TEST_F(SavedGameTest, CoinsAndCountsStopAtTheTopInsteadOfWrapping) {
  UserData::Coins = kMax - 10;
  UserData::Coins += 53;
  EXPECT_EQ(UserData::Coins, kMax);
  UserData::VatMiCuaHang = kMax;
  UserData::VatMiCuaHang += 1;
  EXPECT_EQ(UserData::VatMiCuaHang, kMax);
  UserData::VatMiCuaHang -= kMax;
  UserData::VatMiCuaHang -= 1;
  EXPECT_EQ(UserData::VatMiCuaHang, 0);  // stored -1, read back as the nearest count
}

TEST_F(SavedGameTest, ADamagedRecordOfABoughtStallKeepsTheStall) {
  UserData::GameLevel = 3;
  UserData::StoreUnlockedId = 3;
  UserData::TutorialIndex = 12;
  UserData::SaveStore(0, StoreData{1, 2, 0, 0, 0, 1});
  store->SetString("KEY_OF_STORE_1", "not a record");
  Launch();
  ASSERT_TRUE(Press("ListButton[3]"));
  Run(30);
  const auto record = PrefsUtility::LoadObject<StoreData>("KEY_OF_STORE_1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->storeStatus, 1);
  EXPECT_TRUE(On<TheStore>("TheStore[1]").isUnlocked);
  EXPECT_EQ(UserData::GameLevel, 3);  // not bought (and levelled up) a second time
  EXPECT_EQ(store->GetString("KEY_OF_STORE_1#unreadable"), "not a record");
  // The next stall was never bought: a damaged record of it is sold as before.
  store->SetString("KEY_OF_STORE_2", "also damaged");
  EXPECT_EQ(UserData::LoadStore(2, false)->storeStatus, 0);
  EXPECT_EQ(store->GetString("KEY_OF_STORE_2#unreadable"), "also damaged");
}

TEST_F(SavedGameTest, ADamagedRecordOfABoughtFieldKeepsTheFieldAndItsLands) {
  UserData::SaveLand("LuaMi_0_0", LandData{0, LandStatus::GrowUp, FieldType::LuaMi});
  store->SetString("KEY_OF_FIELD_LuaMi_0", "AAAA");
  Launch();
  Run(30);
  const TheField& field = On<TheField>("LuaMi_0");
  EXPECT_TRUE(field.isUnlocked);
  EXPECT_EQ(field.LandList.size(), 9u);
  EXPECT_EQ(store->GetString("KEY_OF_FIELD_LuaMi_0#unreadable"), "AAAA");
  EXPECT_TRUE(Logged({"KEY_OF_FIELD_LuaMi_0", "stays bought"}));
}

// A store that cannot be written (a read-only or full disk) until the test says so.
class LockedStore : public nf::MemoryKeyValueStore {
 public:
  bool writable = false;
  bool Writable() const override { return writable; }
};

TEST_F(SavedGameTest, AStoreThatCannotBeWrittenIsShownUntilItCanBeAgain) {
  for (const char* lang : {"zh", "ja"}) {
    nf::Language::Override(lang);
    auto locked = std::make_shared<LockedStore>();
    UserData::Install(locked);
    Launch();
    Run(2);
    nf::GameObject& notice = Object("SaveNoticeText");
    EXPECT_TRUE(notice.activeInHierarchy()) << lang;
    EXPECT_EQ(TextOf("SaveNoticeText"), std::string(lang) == "ja"
                                            ? "データを保存できません。このプレイの進行は残りません"
                                            : "无法保存数据，本次游戏进度将不会保留");
    locked->writable = true;
    Run(1);
    EXPECT_FALSE(notice.activeInHierarchy()) << lang;
  }
  nf::Language::Override("");
  UserData::Install(store);
  Launch();
  Run(2);
  EXPECT_FALSE(Object("SaveNoticeText").activeInHierarchy());
}

}  // namespace
