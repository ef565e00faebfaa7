#pragma once
// The key-value store on an SQLite file: every entry lives in memory (reads never touch the
// device), and Flush() writes the changes since the last flush in one transaction. The file is
// in WAL mode with synchronous=FULL, so a flush that returned true survives a power cut.
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace nf {

class SqliteKeyValueStore : public KeyValueStore {
 public:
  static constexpr const char* FileName = "prefs.sqlite3";

  // Opens (or creates) dataDir/FileName. A missing folder is created 0700 (and its missing
  // parents), the file is kept 0600. A file that is not a readable store (not SQLite, corrupt,
  // another schema, an entry of an unknown type), or an entry that is no file at all (a folder,
  // a FIFO, a link to nothing), is moved aside as it is to "<file>.unreadable-<UTC time>"
  // (never deleted, never changed first), reported with one log line, and a fresh store is used.
  //
  // A store that cannot be written (no permission, a read-only mount, a full disk, a lock) is
  // read without writing, if it can be, and kept in memory: Writable() is false, and every
  // Flush() tries to open it for writing again, writing everything once it can. Returns nullptr
  // only without a folder to use.
  static std::unique_ptr<SqliteKeyValueStore> Open(const std::string& dataDir);
  // Reads dataDir/FileName without creating, moving or writing anything (for a tool that only
  // looks); nullptr with the reason in `error` when there is no readable store there. Its
  // Flush() then opens the file as Open would, so keep it for reading.
  static std::unique_ptr<SqliteKeyValueStore> Read(const std::string& dataDir, std::string& error);

  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  // Does nothing (and returns true) when nothing changed. On failure the transaction is rolled
  // back, one log line is written and the changes stay pending for the next flush.
  bool Flush() override;
  // False while the file could not be opened for writing (changes live in memory only).
  bool Writable() const override { return writable_; }

  // Unflushed changes are not written by the destructor: only Flush() reaches the device.

  const std::string& Path() const { return path_; }
  // Where an unreadable file found at open was moved; empty when none was.
  const std::string& MovedAsidePath() const { return movedAside_; }

 private:
  struct Db;
  SqliteKeyValueStore();
  static std::unique_ptr<SqliteKeyValueStore> Make(const std::string& dataDir);
  // Opens the file for writing; with `load`, its entries become the memory's.
  bool OpenWritable(bool load, std::string& reason);

  std::string dir_;
  std::string path_;
  bool writable_ = false;
  std::string lastFailure_;  // the last reason a retry failed, said once
  std::string movedAside_;
  std::unique_ptr<Db> db_;
};

}  // namespace nf
