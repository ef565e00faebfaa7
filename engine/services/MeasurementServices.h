#pragma once
// The four measurement services the game starts at launch, and the worker thread their
// asynchronous calls complete on. The worker stops before the services go, so no completion
// runs against a service (or a caller) that is gone.
#include <memory>

#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionSdk.h"
#include "engine/services/GameAnalyticsSdk.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SocialSdk.h"
#include "engine/services/WorkerThread.h"

namespace nf {

class ServiceConfig;

struct MeasurementServices {
  // Stand-ins whose dependency check ends with `dependencies` and whose server is `remote`.
  static MeasurementServices Make(DependencyStatus dependencies, RemoteConfig::Settings remote);
  // In the data folder: the tunable remote values, and the record of analytics events.
  static constexpr const char* kRemoteConfigFile = "remote_config.json";
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  // The same from the "analytics" and "remoteConfig" sections (the data folder's
  // remote_config.json, when it has "remoteConfig", replaces the shipped one); an unknown word
  // keeps the default, with a log line naming the setting.
  static MeasurementServices FromConfig(const ServiceConfig& config);

  MeasurementServices() = default;
  MeasurementServices(MeasurementServices&&) = default;
  MeasurementServices& operator=(MeasurementServices&&) = delete;
  ~MeasurementServices() { Stop(); }
  // Ends the worker: no completion runs after this returns.
  void Stop() {
    if (worker) worker->Stop();
  }

  std::shared_ptr<WorkerThread> worker;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<AttributionSdk> attribution;
  std::unique_ptr<GameAnalyticsSdk> gameAnalytics;
};

}  // namespace nf
