#pragma once
// Starts the measurement services at launch (social activations, analytics, attribution,
// game analytics) and fetches the one remote value, the interstitial cool-down
// "inter_duration". The analytics and remote-configuration completions run on the services'
// worker thread; they touch only isFinished, the services, the log and the ad service's
// cool-down.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/services/MeasurementServices.h"
#include "game/core/Singleton.h"

namespace nf {
class ServiceConfig;
}
class AdManager;

class InitTracking : public Singleton<InitTracking> {
 public:
  // Stand-in services and the attribution key from the service settings file.
  InitTracking();
  InitTracking(nf::MeasurementServices services, std::string attributionApiKey);

  // The analytics service is ready; written on the worker thread.
  std::atomic<bool> isFinished{false};

  void ReportAnalytic(const std::string& key);

  const nf::MeasurementServices& services() const { return services_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  explicit InitTracking(const nf::ServiceConfig& config);

  void OnDependencyCheck(nf::DependencyStatus status);
  void FetchDataAsync();
  void FetchComplete();
  void OnActivated();
  void ConnectAttribution();
  // The cool-down reaches the ad service whichever comes first: the fetch or the first frame.
  void ApplyCoolDown();

  std::string attributionApiKey_;  // empty: attribution stays off
  std::atomic<AdManager*> adManager_{nullptr};
  std::atomic<bool> hasCoolDown_{false};
  std::atomic<int32_t> coolDown_{0};
  nf::MeasurementServices services_;  // last: its worker stops before anything above goes
};
