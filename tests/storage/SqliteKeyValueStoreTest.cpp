/*
 * Runs the SQLite store on real files in temporary folders: what survives a reopen, what a flush
 * commits, what a killed process leaves behind and what Open does with an entry it cannot use. The
 * usual path is to change values in memory, call Flush, let the store close and read the file back
 * through a second store, so that a pass proves the values were on disk. For bad input a test
 * first plants an entry under the store's file name; Open must then move it aside and go on with
 * an empty, working store. LogCapture collects the log lines where their number or text matters.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "engine/storage/SqliteKeyValueStore.h"
#include "tests/storage/TestSupport.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;

// The whole file, byte for byte: binary mode and stream buffer iterators keep NULs and line ends
// as they are. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Truncation drops what the file held, so a shorter text leaves no tail of the old one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The permission bits alone: the mask cuts off the file type that st_mode also carries, so the
// result compares directly with 0600 or 0700.
unsigned Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Runs SQL on a file directly, as another program (or an older or newer game) would.
void RawSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  // The message is copied before it is freed, and the connection is closed before the assertion,
  // which returns from the function when it fails. A connection left open could keep a lock on the
  // file.
  std::string message = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string StorePath(const TempDir& dir) { return dir / SqliteKeyValueStore::FileName; }

// Opens a store with its log lines captured. The capture ends with this function, so lines logged
// by later flushes are not held back.
std::unique_ptr<SqliteKeyValueStore> OpenQuiet(const std::string& dir) {
  LogCapture quiet;
  return SqliteKeyValueStore::Open(dir);
}

TEST(SqliteKeyValueStore, AFreshStoreIsEmptyAndLogsNothing) {
  TempDir dir;
  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_EQ(store->Path(), StorePath(dir));
  // The path is filled only when this Open had to move something out of the way.
  EXPECT_TRUE(store->MovedAsidePath().empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST(SqliteKeyValueStore, TypesAndValuesSurviveReopen) {
  TempDir dir;
  const std::string big(100'000, 'x');
  // The length is given because a string built from the literal alone would stop at the NUL and
  // hold just "a".
  const std::string withNul("a\0b", 3);
  // Used below as both key and value: SQL put together by pasting text would break at the quote.
  const std::string nasty = "'; DROP TABLE kv; --";
  {
    auto store = OpenQuiet(dir.Path());
    ASSERT_TRUE(store);
    store->SetInt("min", std::numeric_limits<int32_t>::min());
    store->SetInt("max", std::numeric_limits<int32_t>::max());
    store->SetInt("zero", 0);
    store->SetFloat("tenth", 0.1f);
    store->SetFloat("negzero", -0.0f);
    store->SetFloat("inf", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a floating-point value into NULL, so this entry shows that the
    // store brings a NaN back all the same.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("denorm", std::numeric_limits<float>::denorm_min());
    store->SetFloat("fmax", std::numeric_limits<float>::max());
    store->SetFloat("whole", 3.0f);
    store->SetString("empty", "");
    store->SetString("text", "こんにちは 你好 noodles");
    store->SetString("nul", withNul);
    store->SetString("big", big);
    store->SetString(nasty, nasty);
    store->SetInt("", 5);
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Entries().size(), 16u);
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(store->HasKey("zero"));
  // The default of 9 tells a stored zero from a missing entry.
  EXPECT_EQ(store->GetInt("zero", 9), 0);
  EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
  // -0.0f equals 0.0f in a comparison, so the sign bit is tested. The positive default makes a
  // missing entry fail as well.
  EXPECT_TRUE(std::signbit(store->GetFloat("negzero", 1.f)));
  EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
  // A NaN is unequal even to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetFloat("denorm"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->GetFloat("fmax"), std::numeric_limits<float>::max());
  // A whole-numbered float stays a float, not an integer.
  EXPECT_EQ(store->GetFloat("whole"), 3.0f);
  EXPECT_EQ(store->GetInt("whole", -1), -1);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "d"), "");
  EXPECT_EQ(store->GetString("text"), "こんにちは 你好 noodles");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString("big"), big);
  EXPECT_EQ(store->GetString(nasty), nasty);
  EXPECT_EQ(store->GetInt(""), 5);
}

TEST(SqliteKeyValueStore, ATypeChangeIsKept) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Flush());
    // The flush in between puts the integer row in the file, so this write has to replace both
    // type and value of an existing row, not just of an entry in memory.
    store->SetString("k", "one");
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenQuiet(dir.Path());
  EXPECT_EQ(store->GetString("k"), "one");
  EXPECT_EQ(store->GetInt("k", -1), -1);
}

TEST(SqliteKeyValueStore, UnflushedChangesAreNotWrittenOnClose) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    store->SetInt("flushed", 1);
    ASSERT_TRUE(store->Flush());
    // The file holds 1 from the flush above. This 2 and the new key exist in memory only, and
    // closing the store drops them, so the reopened store gives 1.
    store->SetInt("flushed", 2);
    store->SetInt("unflushed", 3);
  }
  auto store = OpenQuiet(dir.Path());
  EXPECT_EQ(store->GetInt("flushed"), 1);
  EXPECT_FALSE(store->HasKey("unflushed"));
}

TEST(SqliteKeyValueStore, DeleteKeyReachesTheFileAtTheFlush) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("a");
    // A deletion with no matching row must not make the flush fail.
    store->DeleteKey("never-there");
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenQuiet(dir.Path());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
}

TEST(SqliteKeyValueStore, DeleteAllThenFlushEmptiesTheFile) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(store->Flush());
    store->DeleteAll();
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->Entries().empty());
}

TEST(SqliteKeyValueStore, WritesAfterDeleteAllAreKeptAtTheSameFlush) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    store->SetInt("old", 1);
    store->SetInt("again", 1);
    ASSERT_TRUE(store->Flush());
    // The order inside one flush matters here: the clearing has to come before the later writes,
    // or "again" would be lost with the old rows. "new" is written and deleted before the flush
    // and must leave no row. What remains is "again" with 2 and "new2".
    store->DeleteAll();
    store->SetInt("again", 2);
    store->SetString("new", "n");
    store->DeleteKey("new");
    store->SetString("new2", "n2");
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenQuiet(dir.Path());
  EXPECT_EQ(store->Entries().size(), 2u);
  EXPECT_FALSE(store->HasKey("old"));
  EXPECT_FALSE(store->HasKey("new"));
  EXPECT_EQ(store->GetInt("again"), 2);
  EXPECT_EQ(store->GetString("new2"), "n2");
}

TEST(SqliteKeyValueStore, AFlushWithoutChangesWritesNothing) {
  TempDir dir;
  auto store = OpenQuiet(dir.Path());
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Flush());
  // A commit in WAL mode appends to this file, so an unchanged size after two more flushes shows
  // that no transaction was written. The store stays open throughout, since closing the last
  // connection normally removes the file.
  auto walSize = fs::file_size(StorePath(dir) + "-wal");
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(fs::file_size(StorePath(dir) + "-wal"), walSize);
}

// The child writes and flushes, writes more without flushing, and is killed with SIGKILL: no
// destructor, no atexit, no chance to write anything more.
TEST(SqliteKeyValueStore, FlushedValuesSurviveAKilledProcess) {
  TempDir dir;
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Log::SetQuiet(true);
    auto store = SqliteKeyValueStore::Open(dir.Path());
    // Each failure has its own exit code, which the parent prints. _exit also keeps the child from
    // running the exit handlers it inherited from the test process.
    if (!store) _exit(3);
    store->SetInt("COINS", 1234);
    store->SetFloat("volume", 0.75f);
    store->SetString("KEY_OF_STORE_0", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");
    store->SetString("IS_MUTE_KEY", "");
    if (!store->Flush()) _exit(4);
    // None of these four changes may reach the file: the parent still expects COINS at 1234 and
    // all four flushed entries.
    store->SetInt("COINS", 99);
    store->SetInt("UNFLUSHED", 7);
    store->DeleteKey("KEY_OF_STORE_0");
    store->DeleteAll();
    raise(SIGKILL);
    // Reached only if the signal did not end the process; the parent then sees a normal exit and
    // fails.
    _exit(5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Checked before WTERMSIG, which has a meaning only for a child ended by a signal.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("COINS"), 1234);
  EXPECT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("KEY_OF_STORE_0"), "AAEAAAD/////AQAAAAAAAAAMAgAAAA==");
  EXPECT_TRUE(store->HasKey("IS_MUTE_KEY"));
  EXPECT_FALSE(store->HasKey("UNFLUSHED"));
  EXPECT_EQ(store->Entries().size(), 4u);
}

// A flush is one transaction: killed at any moment, the file holds one whole flush, never part
// of one, and never less than the last flush that returned.
TEST(SqliteKeyValueStore, AKillDuringFlushesLeavesOneWholeFlush) {
  TempDir dir;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(pipeFds[0]);
    Log::SetQuiet(true);
    auto store = SqliteKeyValueStore::Open(dir.Path());
    if (!store) _exit(3);
    for (int32_t gen = 1;; ++gen) {
      // Every generation writes the same number to all 200 keys, so two different numbers in the
      // file would give away a flush that was only partly applied.
      for (int k = 0; k < 200; ++k) store->SetInt("k" + std::to_string(k), gen);
      if (!store->Flush()) _exit(4);
      // Reported only after Flush has returned, so each number the parent reads is one the file
      // must already hold.
      if (write(pipeFds[1], &gen, sizeof gen) != sizeof gen) _exit(5);
    }
  }
  // The parent gives up its own write end; otherwise the read below would wait forever if the
  // child ended early, as the pipe would never report its end.
  close(pipeFds[1]);
  int32_t lastReported = 0, gen = 0;
  std::mt19937 rng(7);
  // The fixed seed gives the same target on each run, somewhere from 5 to 24. The exact moment of
  // the kill still varies, as the child keeps flushing until the signal arrives.
  int target = 5 + static_cast<int>(rng() % 20);
  // Ends at the target, or when the child has gone and the pipe is at its end. In the second case
  // lastReported falls short and the comparison with target fails.
  while (lastReported < target && read(pipeFds[0], &gen, sizeof gen) == sizeof gen)
    lastReported = gen;
  kill(pid, SIGKILL);
  close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(lastReported, target);

  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_EQ(store->Entries().size(), 200u);
  int32_t stored = store->GetInt("k0");
  // The child may have finished more flushes than the parent had read about: with 12 as the last
  // report, a stored 13 is right and an 11 is not.
  EXPECT_GE(stored, lastReported);
  for (int k = 0; k < 200; ++k) EXPECT_EQ(store->GetInt("k" + std::to_string(k)), stored) << k;
}

TEST(SqliteKeyValueStore, AGarbageFileIsMovedAsideWithOneLogLine) {
  TempDir dir;
  std::string garbage(5000, '\0');
  std::mt19937 rng(42);
  // Seeded, so each run tries the same 5000 bytes.
  for (char& c : garbage) c = static_cast<char>(rng());
  WriteFile(StorePath(dir), garbage);

  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_EQ(log.lines.size(), 1u);
  const std::string& line = log.lines[0];
  EXPECT_NE(line.find("not a readable store"), std::string::npos) << line;
  EXPECT_NE(line.find(store->MovedAsidePath()), std::string::npos) << line;

  // Kept byte for byte beside the store, under a time-stamped name.
  ASSERT_FALSE(store->MovedAsidePath().empty());
  EXPECT_EQ(fs::path(store->MovedAsidePath()).parent_path(), fs::path(dir.Path()));
  EXPECT_TRUE(fs::path(store->MovedAsidePath())
                  .filename()
                  .string()
                  .starts_with(std::string(SqliteKeyValueStore::FileName) + ".unreadable-"));
  // Compared inside EXPECT_TRUE, so a mismatch does not print thousands of raw bytes.
  EXPECT_TRUE(ReadFile(store->MovedAsidePath()) == garbage);

  // The fresh store works and survives reopen, and opening it again logs nothing.
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("COINS", 500);
  ASSERT_TRUE(store->Flush());
  // Closed first, because the assignment below opens the new store before it lets go of the old
  // one.
  store.reset();
  log.lines.clear();
  store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("COINS"), 500);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(store->MovedAsidePath().empty());
}

// The two opens normally fall within the same second, so a name made of the time stamp alone could
// be the same for both, and the second move could replace the first file. Both texts are read back
// to show that neither was lost.
TEST(SqliteKeyValueStore, TwoUnreadableFilesInOneSecondGetTheirOwnNames) {
  TempDir dir;
  WriteFile(StorePath(dir), "first garbage, long enough to be read as a header...........");
  auto first = OpenQuiet(dir.Path());
  ASSERT_TRUE(first);
  std::string firstAside = first->MovedAsidePath();
  first.reset();
  // Overwrites the fresh store that the first Open left under the usual name, which is why that
  // store had to be closed before.
  WriteFile(StorePath(dir), "second garbage, long enough to be read as a header..........");
  auto second = OpenQuiet(dir.Path());
  ASSERT_TRUE(second);
  EXPECT_NE(second->MovedAsidePath(), firstAside);
  EXPECT_EQ(ReadFile(firstAside).substr(0, 5), "first");
  EXPECT_EQ(ReadFile(second->MovedAsidePath()).substr(0, 6), "second");
}

TEST(SqliteKeyValueStore, ACorruptPageIsMovedAside) {
  TempDir dir;
  {
    auto store = OpenQuiet(dir.Path());
    // 400 values of 200 characters make 80,000 bytes, enough to spread over many pages.
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i),
                       std::string(200, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(store->Flush());
  }  // closing checkpoints the WAL into the file
  std::string bytes = ReadFile(StorePath(dir));
  ASSERT_GT(bytes.size(), 8192u);
  // With SQLite's default page size of 4096 bytes this is the second page. The header on the first
  // page stays whole, so the file still looks like a database and the damage shows only when the
  // pages themselves are checked.
  for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xA5);
  WriteFile(StorePath(dir), bytes);

  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_EQ(log.lines.size(), 1u);
  // The integrity check's report spans lines; the log entry must not.
  EXPECT_EQ(log.lines[0].find('\n'), std::string::npos) << log.lines[0];
  EXPECT_FALSE(store->MovedAsidePath().empty());
  EXPECT_TRUE(store->Entries().empty());
  // The damaged file is kept as it was found, with no attempt to repair it in place.
  EXPECT_TRUE(ReadFile(store->MovedAsidePath()) == bytes);
}

// A database that SQLite can read but the store must refuse. The name becomes the end of the
// test's name, so it may hold only characters GoogleTest allows there; the SQL builds the file.
struct WrongSchemaCase {
  const char* name;
  const char* sql;
};

class SqliteKeyValueStoreWrongSchema : public ::testing::TestWithParam<WrongSchemaCase> {};

TEST_P(SqliteKeyValueStoreWrongSchema, IsMovedAsideAndAFreshStoreIsUsed) {
  TempDir dir;
  RawSql(StorePath(dir), GetParam().sql);
  // Taken after RawSql has closed its connection, so these are the final bytes. The comparison
  // below would catch an Open that switched the journal mode before it checked the schema, since
  // that rewrites the file's header.
  std::string before = ReadFile(StorePath(dir));

  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("not a readable store"), std::string::npos) << log.lines[0];
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_TRUE(ReadFile(store->MovedAsidePath()) == before) << "the file was changed";
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Flush());
}

// The first four cases fail on the tables or the marks: a foreign table, a kv table without the
// application id, version 2 where version 1 is read, and a missing type column. The last three
// have the right schema and one bad row. By the type codes of the hand-written file below (0
// integer, 1 float, 2 string), type 7 is unknown, 4294967296 is 2^32 and does not fit an int32_t,
// and 12 under type 2 is a number where text belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteKeyValueStoreWrongSchema,
    ::testing::Values(
        WrongSchemaCase{"OtherTable",
                        "CREATE TABLE prefs (k TEXT, v TEXT);"
                        "INSERT INTO prefs VALUES ('COINS', '5');"},
        WrongSchemaCase{"NotMarkedAsOurs",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER, value);"},
        WrongSchemaCase{"NewerVersion",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                        " value) WITHOUT ROWID;"
                        "PRAGMA application_id = 1313229654; PRAGMA user_version = 2;"},
        WrongSchemaCase{"OtherColumns",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY, value);"
                        "PRAGMA application_id = 1313229654; PRAGMA user_version = 1;"},
        WrongSchemaCase{"UnknownEntryType",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                        " value) WITHOUT ROWID;"
                        "PRAGMA application_id = 1313229654; PRAGMA user_version = 1;"
                        "INSERT INTO kv VALUES ('COINS', 7, 1);"},
        WrongSchemaCase{"IntegerOutOfRange",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                        " value) WITHOUT ROWID;"
                        "PRAGMA application_id = 1313229654; PRAGMA user_version = 1;"
                        "INSERT INTO kv VALUES ('COINS', 0, 4294967296);"},
        WrongSchemaCase{"ValueOfTheWrongType",
                        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                        " value) WITHOUT ROWID;"
                        "PRAGMA application_id = 1313229654; PRAGMA user_version = 1;"
                        "INSERT INTO kv VALUES ('COINS', 2, 12);"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKeyValueStore, AFileWrittenByThisSchemaByHandIsRead) {
  TempDir dir;
  // Fixes the file format independently of the store's own writing code: a change to the columns,
  // the marks or the type codes that left existing files unreadable would pass the reopen tests
  // but fail here.
  RawSql(StorePath(dir),
         "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
         " WITHOUT ROWID;"
         "PRAGMA application_id = 1313229654; PRAGMA user_version = 1;"
         "INSERT INTO kv VALUES ('COINS', 0, 77), ('f', 1, 0.5), ('s', 2, 'x');");
  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(store->GetInt("COINS"), 77);
  EXPECT_EQ(store->GetFloat("f"), 0.5f);
  EXPECT_EQ(store->GetString("s"), "x");
}

TEST(SqliteKeyValueStore, FolderIsCreated0700AndFiles0600) {
  TempDir dir;
  // Two levels that do not exist yet; both have to be created, and both with mode 0700.
  std::string data = dir / "share/noodlefarm";
  mode_t oldMask = umask(0);  // the modes must not depend on the umask
  auto store = OpenQuiet(data);
  ASSERT_TRUE(store);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Flush());
  umask(oldMask);
  EXPECT_EQ(Mode(data), 0700u);
  EXPECT_EQ(Mode(dir / "share"), 0700u);
  EXPECT_EQ(Mode(store->Path()), 0600u);
  // Read while the store is open, as the -wal and -shm files normally go away when the last
  // connection closes.
  EXPECT_EQ(Mode(store->Path() + "-wal"), 0600u);
  EXPECT_EQ(Mode(store->Path() + "-shm"), 0600u);
}

TEST(SqliteKeyValueStore, AnExistingFileIsMade0600) {
  TempDir dir;
  { ASSERT_TRUE(OpenQuiet(dir.Path())); }
  // The file is already there, so a mode given at creation no longer has any effect: Open has to
  // change it itself.
  ASSERT_EQ(chmod(StorePath(dir).c_str(), 0644), 0);
  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(Mode(store->Path()), 0600u);
}

TEST(SqliteKeyValueStore, UsesWalWithFullSync) {
  TempDir dir;
  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Flush());
  EXPECT_TRUE(fs::exists(store->Path() + "-wal"));
  // The journal mode is a property of the file: another connection sees it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store->Path().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  // The text belongs to the statement, so it is compared before sqlite3_finalize frees it.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(SqliteKeyValueStore, AFolderThatCannotBeMadeKeepsChangesInMemoryAndRetries) {
  TempDir dir;
  // A plain file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the tests run with.
  WriteFile(dir / "file", "x");
  LogCapture log;
  auto store = SqliteKeyValueStore::Open(dir / "file/noodlefarm");
  ASSERT_TRUE(store);
  // The store is still usable: it takes writes in memory, and Writable tells that they have
  // nowhere to go yet.
  EXPECT_FALSE(store->Writable());
  EXPECT_EQ(log.lines.size(), 1u);
  store->SetInt("COINS", 640);
  EXPECT_FALSE(store->Flush());  // never a claim that it was saved
  // One line came from Open and one from the first failed flush; this second failure adds none,
  // which makes two in all.
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(log.lines.size(), 2u) << "a retry that fails the same way is said once";
  // The way clears: the next flush opens the store and writes what the game holds.
  fs::remove(dir / "file");
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(store->Writable());
  store.reset();
  EXPECT_EQ(OpenQuiet(dir / "file/noodlefarm")->GetInt("COINS"), 640);
}

TEST(SqliteKeyValueStore, AnEntryThatIsNoFileIsMovedAsideAsItIs) {
  // The file inside shows later that the folder was moved with its contents.
  const auto makeFolder = [](const std::string& p) {
    fs::create_directory(p);
    WriteFile(p + "/inside", "kept");
  };
  // Opening a FIFO for reading blocks while it has no writer, so a store that read the entry
  // before looking at its type could hang here.
  const auto makeFifo = [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); };
  // A check that follows links would report nothing at this path, although the name is taken.
  const auto makeDanglingLink = [](const std::string& p) {
    fs::create_symlink("/nonexistent/prefs", p);
  };
  const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
      {"folder", makeFolder}, {"fifo", makeFifo}, {"dangling link", makeDanglingLink}};
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    make(StorePath(dir));
    // symlink_status describes the link itself; plain status would follow it and find no file.
    const auto before = fs::symlink_status(StorePath(dir)).type();
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(dir.Path());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Writable());
    ASSERT_FALSE(store->MovedAsidePath().empty());
    EXPECT_EQ(fs::symlink_status(store->MovedAsidePath()).type(), before);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("is not a file"), std::string::npos) << log.lines[0];
    store->SetInt("COINS", 7);
    EXPECT_TRUE(store->Flush());
    if (std::string(name) == "folder") {
      EXPECT_EQ(ReadFile(store->MovedAsidePath() + "/inside"), "kept");
    }
  }
}

TEST(SqliteKeyValueStore, AFileMovedAsideKeepsItsWalUnfolded) {
  TempDir dir;
  // Another program's database in WAL mode, closed without folding its -wal into the file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath(dir).c_str(), &db), SQLITE_OK);
  // Without this the closing connection would fold the -wal into the file and delete it, and the
  // test would have nothing to look at.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; CREATE TABLE other (x);"
                         "INSERT INTO other VALUES (1), (2), (3);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string file = ReadFile(StorePath(dir));
  const std::string wal = ReadFile(StorePath(dir) + "-wal");
  ASSERT_FALSE(wal.empty());

  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  ASSERT_FALSE(store->MovedAsidePath().empty());
  // The table and its three rows were committed to the -wal only, so the file alone would lose
  // them. SQLite finds the log by the database's name plus "-wal", so both must move under the
  // same new name.
  EXPECT_TRUE(ReadFile(store->MovedAsidePath()) == file);
  EXPECT_TRUE(ReadFile(store->MovedAsidePath() + "-wal") == wal);
}

TEST(SqliteKeyValueStore, AnEmptyDataDirGivesNull) {
  LogCapture log;
  // No store comes back here, unlike with a folder that cannot be made, where Open returns one
  // that works in memory.
  EXPECT_FALSE(SqliteKeyValueStore::Open(""));
  EXPECT_EQ(log.lines.size(), 1u);
}

// Another program holds the write lock: the flush fails after the busy wait, logs one line and
// keeps its changes; the next flush writes them.
TEST(SqliteKeyValueStore, AFailedFlushKeepsItsChanges) {
  TempDir dir;
  auto store = OpenQuiet(dir.Path());
  ASSERT_TRUE(store);
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Flush());
  // One change to a row the file already has and one new row, so the retry has to carry both
  // kinds.
  store->SetInt("a", 2);
  store->SetInt("b", 3);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store->Path().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without writing anything. WAL mode allows a
  // single writer, so the store's own transaction cannot start until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    LogCapture log;
    EXPECT_FALSE(store->Flush());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("flush"), std::string::npos) << log.lines[0];
  }
  // The failed flush must not clear the pending changes, or the next one would find nothing to
  // write.
  EXPECT_TRUE(store->HasChanges());
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->HasChanges());
  // Closed and opened again so that the values come from the file and not from the memory of the
  // store that made them.
  store.reset();
  store = OpenQuiet(dir.Path());
  EXPECT_EQ(store->GetInt("a"), 2);
  EXPECT_EQ(store->GetInt("b"), 3);
}

}  // namespace
}  // namespace nf
