#pragma once
// The remote configuration's stand-in: what "the server" holds and how a fetch ends are
// settings, so a test can serve any value, throttle or fail. Fetch and activation complete on
// the worker thread; every member may be read from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/services/WorkerThread.h"

namespace nf {

class RemoteConfig {
 public:
  enum class LastFetchStatus { Success, Failure, Pending };
  enum class FetchFailureReason { Unknown, Throttled, Error };
  // How the next fetch ends: OtherFailure fails for a reason the service does not name.
  enum class FetchOutcome { Success, Throttled, Error, OtherFailure, Pending };

  struct Settings {
    std::map<std::string, int64_t> values;  // what the server holds
    FetchOutcome outcome = FetchOutcome::Success;
    double throttleSeconds = 3600.0;  // from the fetch to the throttle's end
  };
  struct Info {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    int64_t throttledEndTimeTicks = 0;  // UTC, Clock ticks
  };

  RemoteConfig(std::shared_ptr<WorkerThread> worker, Settings settings)
      : worker_(std::move(worker)), settings_(std::move(settings)) {}

  // The stand-in keeps no cache, so every fetch asks "the server" whatever the lifetime given.
  void FetchAsync(double cacheExpirationSeconds, std::function<void()> done);
  // Makes the fetched values the ones GetValue reads; `done` gets whether anything changed.
  void ActivateAsync(std::function<void(bool)> done);
  // 0 for a key the active values lack.
  int64_t GetValue(const std::string& key) const;
  Info info() const;
  int fetches() const;

 private:
  std::shared_ptr<WorkerThread> worker_;
  const Settings settings_;
  mutable std::mutex mutex_;
  Info info_;
  std::map<std::string, int64_t> fetched_, active_;
  int fetches_ = 0;
};

}  // namespace nf
