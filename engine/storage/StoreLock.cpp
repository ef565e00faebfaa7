/*
 * Takes and releases the save store's lock with flock on a file descriptor. Both factories open
 * the lock file first, then hand the locked descriptor to a StoreLock, whose destructor closes it
 * and so releases the lock.
 */
#include "engine/storage/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nf {
namespace {

int OpenLockFile(const std::string& dataDir) {
  const std::string path = dataDir + "/" + StoreLock::FileName;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // An existing lock file in a folder that became read-only still takes a lock.
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

std::unique_ptr<StoreLock> StoreLock::Shared(const std::string& dataDir) {
  const int fd = OpenLockFile(dataDir);
  if (fd < 0) return nullptr;
  int rc;
  // A signal can interrupt the blocking wait with EINGR, which is no failure, so the wait starts
  // again.
  while ((rc = flock(fd, LOCK_SH)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

std::unique_ptr<StoreLock> StoreLock::TryExclusive(const std::string& dataDir, std::string& error) {
  const int fd = OpenLockFile(dataDir);
  if (fd < 0) {
    error = "cannot open the lock file in " + dataDir + ": " + std::strerror(errno);
    return nullptr;
  }
  // Each open has its own flock, so a shared lock held by this same process refuses it too.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The message is built before close, which may change errno.
    error = errno == EWOULDBLOCK
                ? "a game is running on the save store in " + dataDir
                : "cannot lock the save store in " + dataDir + ": " + std::strerror(errno);
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<StoreLock>(new StoreLock(fd));
}

StoreLock::~StoreLock() { close(fd_); }

}  // namespace nf
