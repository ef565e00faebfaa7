/*
 * Pins down the contract of the key-value store on its in-memory form: typed reads with a default,
 * presence, deletion and the tracking of unsaved changes. Each key holds one value together with
 * its type, and a read has to ask for that same type to get it. Writes and deletions mark the
 * store as changed, and Flush clears the mark while the entries stay.
 */
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"

namespace nf {
namespace {

TEST(MemoryKeyValueStore, ReadsGiveTheDefaultWhenAbsent) {
  MemoryKeyValueStore store;
  EXPECT_EQ(store.GetInt("coins", 500), 500);
  EXPECT_EQ(store.GetFloat("f", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("s"), "");
  EXPECT_EQ(store.GetString("s", "x"), "x");
  EXPECT_FALSE(store.HasKey("coins"));
  // Reading with a default does not store the default, so nothing is left to flush.
  EXPECT_FALSE(store.HasChanges());
}

TEST(MemoryKeyValueStore, WritesAreReadBackWithTheirType) {
  MemoryKeyValueStore store;
  store.SetInt("i", -7);
  store.SetFloat("f", 0.25f);
  store.SetString("s", "IS_MUTE_KEY");
  EXPECT_EQ(store.GetInt("i", 1), -7);
  EXPECT_EQ(store.GetFloat("f"), 0.25f);
  EXPECT_EQ(store.GetString("s"), "IS_MUTE_KEY");
  EXPECT_TRUE(store.HasKey("i"));
  EXPECT_TRUE(store.HasChanges());
}

TEST(MemoryKeyValueStore, AReadOfAnotherTypeGivesTheDefault) {
  MemoryKeyValueStore store;
  store.SetString("s", "12");
  store.SetInt("i", 3);
  // The text "12" is not parsed into a number: a type mismatch counts as absent, and the caller's
  // 99 comes back.
  EXPECT_EQ(store.GetInt("s", 99), 99);
  EXPECT_EQ(store.GetFloat("i", 2.f), 2.f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
}

TEST(MemoryKeyValueStore, AnEmptyStringEntryIsPresent) {
  MemoryKeyValueStore store;
  store.SetString("IS_MUTE_KEY", "");
  EXPECT_TRUE(store.HasKey("IS_MUTE_KEY"));
  EXPECT_EQ(store.GetString("IS_MUTE_KEY", "default"), "");
}

TEST(MemoryKeyValueStore, AWriteReplacesTheTypeToo) {
  MemoryKeyValueStore store;
  store.SetInt("k", 1);
  store.SetString("k", "one");
  // The string took the place of the integer, so no old 1 is left under the key for GetInt to
  // find.
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "one");
}

TEST(MemoryKeyValueStore, DeleteKeyAndDeleteAll) {
  MemoryKeyValueStore store;
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  // Deleting a key that was never set is allowed and leaves the others alone.
  store.DeleteKey("never-there");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 2);
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_EQ(store.GetInt("b", 5), 5);
  // No flush has run, so changes are pending although no entry is left.
  EXPECT_TRUE(store.HasChanges());
}

TEST(MemoryKeyValueStore, FlushCountsAndClearsTheChanges) {
  MemoryKeyValueStore store;
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.flushCount, 1);
  EXPECT_FALSE(store.HasChanges());
  EXPECT_EQ(store.GetInt("a"), 1);  // flushing keeps the entries
  // After a flush, emptying the store is itself a change: it has to reach the storage like a
  // write.
  store.DeleteAll();
  EXPECT_TRUE(store.HasChanges());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasChanges());
  EXPECT_EQ(store.flushCount, 2);
}

}  // namespace
}  // namespace nf
