#include "engine/storage/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/DeviceSync.h"

namespace nf {
namespace {

// PRAGMA application_id marks the file as ours ("NFKV"); user_version is the schema version.
constexpr int32_t kApplicationId = 0x4E464B56;
constexpr int kSchemaVersion = 1;
// Pragmas take no bound parameters, so the two numbers are spelt out once here.
constexpr const char* kCreateSchema =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1313229654;"
    "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1313229654);

// The type column: which variant alternative the value holds.
enum EntryType : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

struct StmtDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

enum class Outcome { Ok, Unreadable, Failed };
struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string reason;
};

// Corruption and "not a database" mean the file is not a readable store; every other error
// (permissions, locks, I/O) is a problem of the device that moving the file would not solve.
bool IsUnreadable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// SQLite's messages (an integrity check's above all) may span lines; a log entry is one line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

Attempt Fail(sqlite3* db, int rc, const std::string& what) {
  std::string reason = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return {IsUnreadable(rc) ? Outcome::Unreadable : Outcome::Failed, OneLine(reason)};
}

// Runs a constant statement (no parameters), calling onRow for each result row.
int Run(sqlite3* db, const char* sql, const std::function<bool(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  Stmt stmt(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (onRow && !onRow(stmt.get())) return SQLITE_ROW;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, col))) : "";
}

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Creates the folder and its missing parents, each 0700 (the XDG rule for data folders).
bool MakeDirs(const std::string& dir, std::string& error) {
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    std::string prefix = dir.substr(0, pos);
    if (mkdir(prefix.c_str(), 0700) == 0) {
      // The umask may have taken bits away; the folder is ours, so set exactly 0700.
      chmod(prefix.c_str(), 0700);
      continue;
    }
    if (errno != EEXIST) {
      error = Errno("cannot create folder " + prefix);
      return false;
    }
    struct stat st {};
    if (stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      error = prefix + " is not a folder";
      return false;
    }
  }
  return true;
}

void SyncDir(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Creates the file 0600 before SQLite sees it (SQLite would create it 0644 less the umask; its
// -wal and -shm files then take the same mode). An existing file is set to 0600 too.
bool PrepareFile(const std::string& path, const std::string& dir, std::string& error) {
  bool existed = access(path.c_str(), F_OK) == 0;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Errno("cannot open " + path);
    return false;
  }
  bool ok = fchmod(fd, 0600) == 0;
  if (!ok) error = Errno("cannot set the mode of " + path);
  // Closed before SQLite opens it: closing any descriptor of a file drops the process's POSIX
  // locks on it, SQLite's included.
  close(fd);
  if (ok && !existed) SyncDir(dir);
  return ok;
}

// A path as the path part of an SQLite file: URI.
std::string UriPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Renames the file (and its -wal and -shm, which belong to it) to a name not yet taken.
bool MoveAside(const std::string& path, const std::string& dir, std::string& aside,
               std::string& error) {
  std::string base = path + ".unreadable-" + UtcStamp();
  aside = base;
  for (int n = 2; access(aside.c_str(), F_OK) == 0 || access((aside + "-wal").c_str(), F_OK) == 0;
       ++n)
    aside = base + "-" + std::to_string(n);
  if (rename(path.c_str(), aside.c_str()) != 0) {
    error = Errno("cannot rename " + path);
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string from = path + suffix;
    if (access(from.c_str(), F_OK) == 0) rename(from.c_str(), (aside + suffix).c_str());
  }
  SyncDir(dir);
  return true;
}

// An entry under the store's name that SQLite cannot use as a file (a folder, a FIFO, a socket,
// a device, a link to nothing) would stop every session from saving: it is moved aside as it is.
bool MoveNonFileAside(const std::string& path, const std::string& dir, std::string& aside,
                      std::string& error) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return true;  // nothing there: a fresh store is made
  if (S_ISREG(st.st_mode)) return true;
  struct stat target {};
  if (S_ISLNK(st.st_mode) && stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode))
    return true;  // a link to a file: the player keeps the save where they put it
  if (!MoveAside(path, dir, aside, error)) return false;
  Log::Write("KeyValueStore: " + path + " is not a file; moved it aside to " + aside +
             " and started a fresh store");
  return true;
}

}  // namespace

struct SqliteKeyValueStore::Db {
  sqlite3* db = nullptr;
  Stmt begin, commit, rollback, upsert, remove, removeAll;

  ~Db() { Close(); }
  void Close() {
    begin.reset();
    commit.reset();
    rollback.reset();
    upsert.reset();
    remove.reset();
    removeAll.reset();
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  int Prepare(const char* sql, Stmt& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
  }

  // Steps a statement that returns no rows and makes it ready for its next use.
  static int Step(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc;
  }

  Attempt Open(const std::string& path, std::map<std::string, Value>& entries);
  // Reads the entries without writing a byte, then closes: for a file that cannot be written.
  Attempt ReadOnly(const std::string& path, std::map<std::string, Value>& entries);
  Attempt CheckSchema(bool create = true);
  Attempt Load(std::map<std::string, Value>& entries);
};

Attempt SqliteKeyValueStore::Db::Open(const std::string& path,
                                      std::map<std::string, Value>& entries) {
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return Fail(db, rc, "open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 250);
  // Closing would otherwise fold a -wal into the file: one moved aside must keep the bytes found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The first read of the file: one that is not SQLite fails here.
  std::string check;
  rc = Run(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    check = ColumnText(s, 0);
    return false;  // the first line says "ok" or the first problem
  });
  if (rc != SQLITE_OK && rc != SQLITE_ROW) return Fail(db, rc, "integrity check");
  if (check != "ok") return {Outcome::Unreadable, OneLine("integrity check: " + check)};
  // A connection setting (writes nothing): every commit, the schema's included, waits for fsync.
  if ((rc = Run(db, "PRAGMA synchronous = FULL")) != SQLITE_OK) return Fail(db, rc, "synchronous");

  if (Attempt a = CheckSchema(); a.outcome != Outcome::Ok) return a;
  if (Attempt a = Load(entries); a.outcome != Outcome::Ok) return a;

  // Only now, with the file known to be ours, is anything written to it: a file moved aside
  // keeps the bytes it had.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  std::string mode;
  rc = Run(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) {
    mode = ColumnText(s, 0);
    return true;
  });
  if (rc != SQLITE_OK) return Fail(db, rc, "journal mode");
  if (mode != "wal")
    Log::Write("KeyValueStore: " + path + " cannot use WAL (journal mode is '" + mode +
               "'); flushes stay atomic and durable, only slower");
  // A flushed save's WAL should not grow without bound between checkpoints.
  Run(db, "PRAGMA journal_size_limit = 1048576");

  struct {
    const char* sql;
    Stmt& stmt;
  } statements[] = {
      {"BEGIN IMMEDIATE", begin},
      {"COMMIT", commit},
      {"ROLLBACK", rollback},
      {"INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
       upsert},
      {"DELETE FROM kv WHERE key = ?1", remove},
      {"DELETE FROM kv", removeAll},
  };
  for (auto& st : statements)
    if ((rc = Prepare(st.sql, st.stmt)) != SQLITE_OK) return Fail(db, rc, "prepare");
  return {};
}

Attempt SqliteKeyValueStore::Db::ReadOnly(const std::string& path,
                                          std::map<std::string, Value>& entries) {
  // "mode=ro" still needs a -shm it may create; when there is no -wal there is nothing it would
  // hold, and "immutable" reads the file alone, with no side files at all.
  Attempt a;
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    struct stat wal {};
    const bool walHolds = stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size > 0;
    if (std::string(query) == "?immutable=1" && walHolds) break;
    Close();
    const std::string uri = "file:" + UriPath(path) + query;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      a = CheckSchema(false);
      if (a.outcome == Outcome::Ok) a = Load(entries);
    } else {
      a = Fail(db, rc, "open read-only");
    }
    if (a.outcome == Outcome::Ok) break;
  }
  Close();
  return a;
}

Attempt SqliteKeyValueStore::Db::CheckSchema(bool create) {
  int objects = 0;
  bool hasTable = false;
  int rc = Run(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
    ++objects;
    if (ColumnText(s, 0) == "table" && ColumnText(s, 1) == "kv") hasTable = true;
    return true;
  });
  if (rc != SQLITE_OK) return Fail(db, rc, "schema");

  if (objects == 0 && !create) return {};
  if (objects == 0) {
    // An empty database (our freshly created file): lay out the schema in one transaction.
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Attempt a = Fail(db, rc, "create schema");
      if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return a;
    }
    return {};
  }

  int64_t appId = 0, version = 0;
  Run(db, "PRAGMA application_id", [&](sqlite3_stmt* s) {
    appId = sqlite3_column_int64(s, 0);
    return false;
  });
  Run(db, "PRAGMA user_version", [&](sqlite3_stmt* s) {
    version = sqlite3_column_int64(s, 0);
    return false;
  });
  if (appId != kApplicationId || !hasTable)
    return {Outcome::Unreadable, "another schema (not a noodlefarm store)"};
  if (version != kSchemaVersion)
    return {Outcome::Unreadable, "schema version " + std::to_string(version) + ", expected " +
                                     std::to_string(kSchemaVersion)};

  // Columns in order, with the key as the only primary-key column.
  std::string columns;
  rc = Run(db, "PRAGMA table_info(kv)", [&](sqlite3_stmt* s) {
    columns += ColumnText(s, 1) + (sqlite3_column_int(s, 5) ? "*" : "") + ",";
    return true;
  });
  if (rc != SQLITE_OK) return Fail(db, rc, "schema");
  if (columns != "key*,type,value,")
    return {Outcome::Unreadable, "table kv has the columns (" + columns + ")"};
  return {};
}

Attempt SqliteKeyValueStore::Db::Load(std::map<std::string, Value>& entries) {
  entries.clear();
  std::string bad;
  int rc = Run(db, "SELECT key, type, value FROM kv", [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
      bad = "an entry whose key is not text";
      return false;
    }
    std::string key = ColumnText(s, 0);
    int valueType = sqlite3_column_type(s, 2);
    int64_t type = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int64(s, 1) : -1;
    if (type == kTypeInt && valueType == SQLITE_INTEGER) {
      int64_t v = sqlite3_column_int64(s, 2);
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        entries.emplace(std::move(key), static_cast<int32_t>(v));
        return true;
      }
    } else if (type == kTypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
      entries.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 2)));
      return true;
    } else if (type == kTypeFloat && valueType == SQLITE_NULL) {
      // SQLite stores a NaN as NULL.
      entries.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
      return true;
    } else if (type == kTypeString && valueType == SQLITE_TEXT) {
      entries.emplace(std::move(key), ColumnText(s, 2));
      return true;
    }
    bad = "entry '" + key + "' holds no valid value of type " + std::to_string(type);
    return false;
  });
  if (!bad.empty()) return {Outcome::Unreadable, bad};
  if (rc != SQLITE_OK) return Fail(db, rc, "read entries");
  return {};
}

SqliteKeyValueStore::SqliteKeyValueStore() : db_(std::make_unique<Db>()) {}
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Make(const std::string& dataDir) {
  std::string dir = dataDir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore());
  store->dir_ = dir;
  store->path_ = dir + "/" + FileName;
  return store;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Read(const std::string& dataDir,
                                                               std::string& error) {
  auto store = Make(dataDir);
  struct stat st {};
  if (stat(store->path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "no save store in " + store->dir_ + " (" + store->path_ + " is not a file)";
    return nullptr;
  }
  Attempt a = store->db_->ReadOnly(store->path_, store->entries_);
  if (a.outcome != Outcome::Ok) {
    error = store->path_ + " cannot be read (" + a.reason + ")";
    return nullptr;
  }
  return store;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::string& dataDir) {
  if (dataDir.empty()) {
    Log::Write("KeyValueStore: no data folder (no home folder; give --data-dir)");
    return nullptr;
  }
  auto store = Make(dataDir);
  std::string reason;
  if (store->OpenWritable(true, reason)) return store;

  // Not writable now (a read-only folder, file or mount, a full disk): the player's game is
  // still read, kept in memory, and written once the store can be opened again.
  store->db_->Close();
  store->entries_.clear();
  if (access(store->path_.c_str(), F_OK) == 0) {
    Attempt a = store->db_->ReadOnly(store->path_, store->entries_);
    if (a.outcome != Outcome::Ok) {
      store->entries_.clear();
      Log::Write("KeyValueStore: " + store->path_ + " cannot be read either (" + a.reason +
                 "); this session starts a fresh game");
    }
  }
  Log::Write("KeyValueStore: " + store->path_ + " cannot be written (" + reason +
             "); progress is kept in memory and saved once it can be written");
  return store;
}

bool SqliteKeyValueStore::OpenWritable(bool load, std::string& reason) {
  std::string error;
  if (!MakeDirs(dir_, error) || !MoveNonFileAside(path_, dir_, movedAside_, error) ||
      !PrepareFile(path_, dir_, error)) {
    reason = error;
    return false;
  }
  // On a retry the memory holds the truth (the game read at start and played since): what the
  // file holds is read only to check it, then written over whole.
  std::map<std::string, Value> scratch;
  std::map<std::string, Value>& target = load ? entries_ : scratch;
  Attempt a = db_->Open(path_, target);
  if (a.outcome == Outcome::Unreadable) {
    db_->Close();
    target.clear();
    if (!MoveAside(path_, dir_, movedAside_, error)) {
      reason = "not a readable store (" + a.reason + ") and cannot be moved aside: " + error;
      return false;
    }
    Log::Write("KeyValueStore: " + path_ + " is not a readable store (" + a.reason +
               "); moved it aside to " + movedAside_ + " and started a fresh store");
    if (!PrepareFile(path_, dir_, error)) {
      reason = error;
      return false;
    }
    a = db_->Open(path_, target);
  }
  if (a.outcome != Outcome::Ok) {
    reason = a.reason;
    return false;
  }
  writable_ = true;
  return true;
}

bool SqliteKeyValueStore::Flush() {
  if (!HasChanges()) return true;
  if (!writable_) {
    std::string reason;
    if (!OpenWritable(false, reason)) {
      db_->Close();
      if (reason != lastFailure_)
        Log::Write("KeyValueStore: " + path_ + " still cannot be written (" + reason + "); " +
                   std::to_string(dirty_.size()) + " changed keys kept in memory");
      lastFailure_ = reason;
      return false;
    }
    // Everything in memory goes in, so the file ends up exactly as the game holds it.
    for (const auto& [key, value] : entries_) dirty_.insert_or_assign(key, true);
    clearedAll_ = true;
    lastFailure_.clear();
    Log::Write("KeyValueStore: " + path_ + " can be written again; saving");
  }
  Db& d = *db_;
  int rc = Db::Step(d.begin.get());
  if (rc == SQLITE_DONE && clearedAll_) rc = Db::Step(d.removeAll.get());
  for (auto it = dirty_.begin(); it != dirty_.end() && rc == SQLITE_DONE; ++it) {
    const std::string& key = it->first;
    if (!it->second) {
      if (clearedAll_) continue;  // already gone with the rest
      sqlite3_bind_text(d.remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      rc = Db::Step(d.remove.get());
      continue;
    }
    sqlite3_stmt* s = d.upsert.get();
    const Value& value = entries_.at(key);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(s, 2, kTypeInt);
      sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(s, 2, kTypeFloat);
      sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
      const auto& str = std::get<std::string>(value);
      sqlite3_bind_int(s, 2, kTypeString);
      sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
    }
    rc = Db::Step(s);
  }
  if (rc == SQLITE_DONE) rc = Db::Step(d.commit.get());
  if (rc != SQLITE_DONE) {
    std::string message = sqlite3_errmsg(d.db);
    if (!sqlite3_get_autocommit(d.db)) Db::Step(d.rollback.get());
    Log::Write("KeyValueStore: flush of " + path_ + " failed (" + OneLine(message) + "); " +
               std::to_string(dirty_.size()) + " changed keys kept for the next flush");
    return false;
  }
  MarkFlushed();
  SyncFilesToDevice();
  return true;
}

}  // namespace nf
