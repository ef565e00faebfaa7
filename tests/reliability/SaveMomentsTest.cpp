// When progress reaches the device: a paused phone may be killed without another word, so the
// pause flushes after every record is written; the game saves itself every ten seconds of play
// and after a purchase; the music switch survives a kill at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/PrefsUtility.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/flow/MainManager.h"
#include "tests/flow/GameSceneFixture.h"

namespace {

// Remembers what the first land's record held at each flush.
class WatchedStore : public nf::MemoryKeyValueStore {
 public:
  bool Flush() override {
    landAtFlush.push_back(GetString("LuaMi_0_0"));
    return MemoryKeyValueStore::Flush();
  }
  std::vector<std::string> landAtFlush;
};

class SaveMomentsTest : public flow::test::GameSceneFixture {
 protected:
  SaveMomentsTest() { store = watched; }

  // A bought wheat field whose first land the farmer has just seeded (in memory only).
  void LaunchWithSeededLand() {
    UserData::SaveField("LuaMi_0", FieldData{1, 9, 0});
    ASSERT_TRUE(store->Flush());
    Launch();
    auto& field = *Object("LuaMi_0").GetComponent<TheField>();
    ASSERT_EQ(field.LandList.size(), 9u);
    field.LandList[0]->Seeding(false);
  }
  LandStatus StoredLand() const {
    const auto land = PrefsUtility::LoadObject<LandData>("LuaMi_0_0");
    return land ? land->landStatus : LandStatus::None;
  }

  std::shared_ptr<WatchedStore> watched = std::make_shared<WatchedStore>();
};

TEST_F(SaveMomentsTest, APauseFlushesAfterTheRecordsAreWritten) {
  LaunchWithSeededLand();
  watched->landAtFlush.clear();
  scene->ApplicationPause(true);
  EXPECT_EQ(StoredLand(), LandStatus::HaveSeed);
  // The pause's flush took the seeded land along.
  ASSERT_EQ(watched->landAtFlush.size(), 1u);
  EXPECT_EQ(watched->landAtFlush[0], store->GetString("LuaMi_0_0"));
}

TEST_F(SaveMomentsTest, PlaySavesEveryTenSecondsOfGameTime) {
  LaunchWithSeededLand();
  const int flushes = store->flushCount;
  RunSeconds(MainManager::kAutosaveSeconds - 0.5f);
  EXPECT_EQ(store->flushCount, flushes);
  RunSeconds(1.f);
  EXPECT_EQ(store->flushCount, flushes + 1);
  EXPECT_EQ(StoredLand(), LandStatus::HaveSeed);
  EXPECT_FALSE(store->HasChanges());
}

TEST_F(SaveMomentsTest, APurchaseIsSavedAtTheNextFrame) {
  UserData::GameLevel = 2;  // the second wheat field is on offer
  Launch();
  UserData::Coins = 10'000;
  auto& field = *Object("LuaMi_1").GetComponent<TheField>();
  while (!field.isUnlocked) field.SetIsNearlyPlayer(true);
  const int flushes = store->flushCount;
  Run(1);
  EXPECT_EQ(store->flushCount, flushes + 1);
  EXPECT_EQ(PrefsUtility::LoadObject<FieldData>("KEY_OF_FIELD_LuaMi_1")->fieldStatus, 1);
  EXPECT_FALSE(store->HasChanges());
}

TEST_F(SaveMomentsTest, TheMusicSwitchReachesTheDeviceAtOnce) {
  Launch();
  UserData::IsMuteBGM = true;
  EXPECT_FALSE(store->HasChanges());
  EXPECT_EQ(store->GetString("IS_MUTE_BGM_KEY"), "IS_MUTE_BGM_KEY");
}

}  // namespace
