/*
 * Records events in memory and, when a path is set, in a file, and answers dependency checks with
 * a preset status. Collection starts switched off, and events logged while it is off are dropped,
 * not held back.
 */
#include "engine/services/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/Clock.h"

namespace nf {

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators.
  return "UnavailableOther";
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The status is copied when posted and the task holds nothing of the service, so it may run
  // after the service is gone.
  worker_->Post([done = std::move(done), status = status_] { done(status); });
}

void AnalyticsService::LogEvent(const std::string& name) {
  if (!collectionEnabled_) return;
  std::lock_guard lock(mutex_);
  events_.push_back(name);
  if (eventFile_.empty()) return;
  std::ofstream out(eventFile_, std::ios::app);
  // Converting to double before the division keeps fractions of a second.
  const double seconds =
      static_cast<double>(Clock::UtcNowTicks() - Clock::UnixEpochTicks) / Clock::TicksPerSecond;
  out << nlohmann::json{{"event", name}, {"unixTime", seconds}}.dump() << "\n";
}

std::vector<std::string> AnalyticsService::events() const {
  // Copies under the lock, so callers can iterate while other threads log.
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace nf
