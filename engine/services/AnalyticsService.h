#pragma once
// The analytics service's stand-in: a dependency check that completes on a worker thread with
// a set status, a collection switch and a record of the events logged.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/WorkerThread.h"

namespace nf {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* ToString(DependencyStatus status);

class AnalyticsService {
 public:
  AnalyticsService(std::shared_ptr<WorkerThread> worker, DependencyStatus status)
      : worker_(std::move(worker)), status_(status) {}

  // `done` runs on the worker thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetAnalyticsCollectionEnabled(bool on) { collectionEnabled_ = on; }
  void LogEvent(const std::string& name);
  // Each logged event is also appended to this file as one JSON line; empty: kept in memory only.
  void SetEventFile(std::string path) { eventFile_ = std::move(path); }

  bool collectionEnabled() const { return collectionEnabled_; }
  std::vector<std::string> events() const;

 private:
  std::string eventFile_;
  std::shared_ptr<WorkerThread> worker_;
  DependencyStatus status_;
  std::atomic<bool> collectionEnabled_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

}  // namespace nf
