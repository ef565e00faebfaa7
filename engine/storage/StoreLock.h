#pragma once
// An advisory lock beside the save store ("prefs.sqlite3.lock" in the data folder). A running
// game holds it shared for its whole session; a tool that writes the store takes it exclusively
// and refuses to write while a game has it, since the game would later overwrite the edit with
// what it holds in memory. The kernel drops the lock when its process ends, however it ends.
#include <memory>
#include <string>

namespace nf {

class StoreLock {
 public:
  static constexpr const char* FileName = "prefs.sqlite3.lock";
  enum class Mode { Shared, Exclusive };

  // Waits for a shared lock (a tool's write is short); nullptr when the folder cannot hold the
  // lock file (a read-only folder: nothing can write the store there either).
  static std::unique_ptr<StoreLock> Shared(const std::string& dataDir);
  // Never waits: nullptr while anyone else holds the lock, with the reason in `error`.
  static std::unique_ptr<StoreLock> TryExclusive(const std::string& dataDir, std::string& error);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace nf
