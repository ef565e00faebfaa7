/*
 * Serves integer settings in two steps: a fetch task copies the configured values into fetched_,
 * and an activation task copies fetched_ into active_, the map GetValue reads. Both run on the
 * worker in posting order, so an activation sees the result of a fetch posted before it. One mutex
 * guards the maps, the last fetch's result and the counter.
 */
#include "engine/services/RemoteConfig.h"

#include <cmath>

#include "engine/device/Clock.h"

namespace nf {

void RemoteConfig::FetchAsync(double, std::function<void()> done) {
  worker_->Post([this, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      ++fetches_;
      // Starting from defaults keeps an earlier fetch's failure reason or throttle end from
      // showing up in this result.
      info_ = {};
      switch (settings_.outcome) {
        case FetchOutcome::Success:
          info_.lastFetchStatus = LastFetchStatus::Success;
          fetched_ = settings_.values;
          break;
        case FetchOutcome::Throttled:
          info_.lastFetchStatus = LastFetchStatus::Failure;
          info_.lastFetchFailureReason = FetchFailureReason::Throttled;
          info_.throttledEndTimeTicks =
              Clock::UtcNowTicks() +
              static_cast<int64_t>(std::llround(settings_.throttleSeconds * Clock::TicksPerSecond));
          break;
        case FetchOutcome::Error:
          info_.lastFetchStatus = LastFetchStatus::Failure;
          info_.lastFetchFailureReason = FetchFailureReason::Error;
          break;
        case FetchOutcome::OtherFailure:
          info_.lastFetchStatus = LastFetchStatus::Failure;
          break;
        case FetchOutcome::Pending:
          info_.lastFetchStatus = LastFetchStatus::Pending;
          break;
      }
    }
    // Called after the lock is released: the mutex is not recursive, so a callback that reads
    // info() or GetValue() would otherwise deadlock.
    done();
  });
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  worker_->Post([this, done = std::move(done)] {
    bool changed;
    {
      std::lock_guard lock(mutex_);
      // Must be compared before the copy. A second activation with no fetch in between reports
      // false.
      changed = active_ != fetched_;
      active_ = fetched_;
    }
    done(changed);
  });
}

int64_t RemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto it = active_.find(key);
  return it == active_.end() ? 0 : it->second;
}

RemoteConfig::Info RemoteConfig::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

int RemoteConfig::fetches() const {
  std::lock_guard lock(mutex_);
  return fetches_;
}

}  // namespace nf
