#include "engine/services/MeasurementServices.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/ServiceConfig.h"

namespace nf {
namespace {
template <typename E, size_t N>
E Word(const ServiceConfig& config, const char* section, const char* key,
       const std::array<std::pair<const char*, E>, N>& words, E fallback) {
  const auto text = config.Text(section, key);
  if (!text) return fallback;
  for (const auto& [word, value] : words)
    if (*text == word) return value;
  Log::Write(std::string(section) + "." + key + " is not a known word; keeping the default");
  return fallback;
}
}  // namespace

MeasurementServices MeasurementServices::Make(DependencyStatus dependencies,
                                              RemoteConfig::Settings remote) {
  MeasurementServices s;
  s.worker = std::make_shared<WorkerThread>();
  s.social = std::make_unique<SocialSdk>();
  s.analytics = std::make_unique<AnalyticsService>(s.worker, dependencies);
  s.remoteConfig = std::make_unique<RemoteConfig>(s.worker, std::move(remote));
  s.attribution = std::make_unique<AttributionSdk>();
  s.gameAnalytics = std::make_unique<GameAnalyticsSdk>();
  return s;
}

MeasurementServices MeasurementServices::FromConfig(const ServiceConfig& config) {
  using D = DependencyStatus;
  using F = RemoteConfig::FetchOutcome;
  const D dependencies = Word(
      config, "analytics", "dependencies",
      std::array{std::pair{"available", D::Available}, std::pair{"missing", D::UnavailableMissing},
                 std::pair{"disabled", D::UnavailableDisabled},
                 std::pair{"updateRequired", D::UnavailableUpdateRequired}},
      D::Available);
  RemoteConfig::Settings remote;
  remote.values = config.Integers("remoteConfig", "values");
  remote.outcome =
      Word(config, "remoteConfig", "fetch",
           std::array{std::pair{"success", F::Success}, std::pair{"throttled", F::Throttled},
                      std::pair{"error", F::Error}, std::pair{"other", F::OtherFailure},
                      std::pair{"pending", F::Pending}},
           F::Success);
  if (const auto t = config.Number("remoteConfig", "throttleSeconds"); t && *t >= 0)
    remote.throttleSeconds = *t;
  return Make(dependencies, std::move(remote));
}

}  // namespace nf
