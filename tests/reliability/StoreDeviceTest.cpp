// The save store on a device that stops letting it write: a read-only mount, a full disk. Each
// test mounts a small tmpfs of its own in a private mount namespace (so nothing outlives the
// process); it needs root, and says so when it skips.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/storage/TestSupport.h"

namespace {

using nf::SqliteKeyValueStore;

class StoreDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a tmpfs (run the suite as root)";
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
      GTEST_SKIP() << "no private mount namespace here: " << std::strerror(errno);
    if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    mounted_ = true;
    auto store = Open();
    store->SetInt("KEY_COIN_AMOUNT", 900);
    ASSERT_TRUE(store->Flush());
  }
  void TearDown() override {
    if (mounted_) umount2(folder.Path().c_str(), MNT_DETACH);
  }

  std::unique_ptr<SqliteKeyValueStore> Open() {
    auto store = SqliteKeyValueStore::Open(folder.Path());
    EXPECT_TRUE(store);
    return store;
  }
  void Remount(unsigned long flags) {
    ASSERT_EQ(mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_REMOUNT | flags, "size=256k"), 0)
        << std::strerror(errno);
  }
  // Fills the disk up to its last byte.
  void Fill() {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }

  nf::test::TempDir folder{"nf-device"};
  nf::test::LogCapture log;

 private:
  bool mounted_ = false;
};

TEST_F(StoreDeviceTest, AReadOnlyMountStillShowsTheSavedGameAndSavesOnceWritable) {
  Remount(MS_RDONLY);
  log.lines.clear();
  auto store = SqliteKeyValueStore::Open(folder.Path());
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Writable());
  EXPECT_EQ(store->GetInt("KEY_COIN_AMOUNT"), 900);  // the player's game, not a new one
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("cannot be written"), std::string::npos) << log.lines[0];

  store->SetInt("KEY_COIN_AMOUNT", 1200);
  EXPECT_FALSE(store->Flush());
  Remount(0);
  EXPECT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(Open()->GetInt("KEY_COIN_AMOUNT"), 1200);
}

TEST_F(StoreDeviceTest, AFullDiskKeepsTheChangesUntilSpaceReturns) {
  Fill();
  auto store = Open();
  EXPECT_EQ(store->GetInt("KEY_COIN_AMOUNT"), 900);
  for (int i = 0; i < 200; ++i) store->SetString("big" + std::to_string(i), std::string(512, 'r'));
  store->SetInt("KEY_COIN_AMOUNT", 1500);
  EXPECT_FALSE(store->Flush());
  std::remove((folder / "filler").c_str());
  EXPECT_TRUE(store->Flush());
  store.reset();
  auto again = Open();
  EXPECT_EQ(again->GetInt("KEY_COIN_AMOUNT"), 1500);
  EXPECT_EQ(again->GetString("big199"), std::string(512, 'r'));
}

TEST_F(StoreDeviceTest, AFullDiskAtStartStillReadsTheSavedGame) {
  // Nothing may be written at start: not the -shm, not a checkpoint.
  Fill();
  auto store = Open();
  EXPECT_EQ(store->GetInt("KEY_COIN_AMOUNT"), 900);
}

}  // namespace
