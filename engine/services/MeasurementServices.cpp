/*
 * Assembles the measurement services and wires analytics and remote config to one shared worker.
 * FromConfig turns configuration words and numbers into a dependency status and remote settings,
 * then hands them to Make, which creates the objects. Event recording is attached last, once the
 * analytics service exists.
 */
#include "engine/services/MeasurementServices.h"

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/ServiceConfig.h"
#include "engine/storage/DataDirectory.h"

namespace nf {
namespace {
// The match is exact, including case. A missing entry gives the fallback silently, while an
// unknown word is logged first.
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
  // The worker comes first because analytics and remote config each receive a shared pointer to
  // it.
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
  // The remote values can be tuned without a rebuild: a "remoteConfig" section in the data
  // folder's remote_config.json replaces the shipped one.
  const std::string& dataDir = CurrentDataDirectory();
  const std::string remotePath = dataDir + "/" + kRemoteConfigFile;
  // Without a data folder the path would point at the file system's root, so the empty case is
  // tested before the file is looked for.
  const ServiceConfig local = !dataDir.empty() && std::filesystem::exists(remotePath)
                                  ? ServiceConfig::LoadFile(remotePath)
                                  : ServiceConfig();
  // The choice is for the section as a whole: a key missing from the local one is not looked up in
  // the shipped one.
  const ServiceConfig& remoteSource = local.HasSection("remoteConfig") ? local : config;
  RemoteConfig::Settings remote;
  remote.values = remoteSource.Integers("remoteConfig", "values");
  remote.outcome =
      Word(remoteSource, "remoteConfig", "fetch",
           std::array{std::pair{"success", F::Success}, std::pair{"throttled", F::Throttled},
                      std::pair{"error", F::Error}, std::pair{"other", F::OtherFailure},
                      std::pair{"pending", F::Pending}},
           F::Success);
  // Zero is accepted; a missing or negative number leaves the default.
  if (const auto t = remoteSource.Number("remoteConfig", "throttleSeconds"); t && *t >= 0)
    remote.throttleSeconds = *t;
  MeasurementServices s = Make(dependencies, std::move(remote));
  // Without a data folder no event file is set.
  if (!dataDir.empty()) s.analytics->SetEventFile(dataDir + "/" + kAnalyticsFile);
  return s;
}

}  // namespace nf
