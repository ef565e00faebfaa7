/*
 * Brings up the measurement services along two paths. The dependency check leads to analytics
 * collection, then to the remote fetch, its activation and the stored cool-down; Start takes the
 * ad manager, connects attribution and initializes game analytics. The paths meet in ApplyCoolDown
 * through atomics, so either may get there first. A failed dependency check ends the first path:
 * isFinished stays false, events are logged but not sent, and no fetch is made.
 */
#include "game/ads/InitTracking.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/services/ServiceConfig.h"
#include "game/ads/AdManager.h"
#include "game/ads/TokenFormat.h"

namespace {
const char* const InterDurationKey = "inter_duration";

std::string UtcText(int64_t ticks) {
  const auto c = nf::Clock::CivilFromTicks(ticks);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d UTC", c.year, c.month, c.day,
                c.hour, c.minute, c.second);
  return buf;
}
}  // namespace

InitTracking::InitTracking() : InitTracking(nf::ServiceConfig::Load()) {}

InitTracking::InitTracking(const nf::ServiceConfig& config)
    : InitTracking(nf::MeasurementServices::FromConfig(config),
                   config.Text("attribution", "apiKey").value_or("")) {}

InitTracking::InitTracking(nf::MeasurementServices services, std::string attributionApiKey)
    : services_(std::move(services)) {
  // A key of the wrong shape leaves the member empty, which ConnectAttribution takes as its sign
  // to do nothing.
  if (TokenFormat::IsAttributionKey(attributionApiKey))
    attributionApiKey_ = std::move(attributionApiKey);
  else
    nf::Log::Write("attribution.apiKey is missing or malformed; attribution is off");
}

void InitTracking::Awake() {
  Singleton::Awake();
  auto& social = *services_.social;
  if (social.IsInitialized())
    social.ActivateApp();
  else
    social.Initialize([&social] { social.ActivateApp(); });
  services_.analytics->CheckAndFixDependenciesAsync(
      [this](nf::DependencyStatus status) { OnDependencyCheck(status); });
}

void InitTracking::OnDependencyCheck(nf::DependencyStatus status) {
  if (status != nf::DependencyStatus::Available) {
    nf::Log::Write(std::string("Could not resolve all analytics dependencies: ") +
                   nf::ToString(status));
    return;
  }
  services_.analytics->SetAnalyticsCollectionEnabled(true);
  // Set after collection is enabled, so a ReportAnalytic call that sees true finds the service
  // already collecting.
  isFinished = true;
  FetchDataAsync();
}

void InitTracking::FetchDataAsync() {
  nf::Log::Write("Fetching data...");
  services_.remoteConfig->FetchAsync(0.0, [this] { FetchComplete(); });
}

void InitTracking::FetchComplete() {
  nf::Log::Write("Fetching FetchComplete...");
  using Status = nf::RemoteConfig::LastFetchStatus;
  using Reason = nf::RemoteConfig::FetchFailureReason;
  const auto info = services_.remoteConfig->info();
  switch (info.lastFetchStatus) {
    case Status::Success:
      // The result flag is ignored: OnActivated reads the value whatever activation reports.
      services_.remoteConfig->ActivateAsync([this](bool) { OnActivated(); });
      break;
    case Status::Failure:
      if (info.lastFetchFailureReason == Reason::Throttled)
        nf::Log::Write("Fetch throttled until " + UtcText(info.throttledEndTimeTicks));
      else if (info.lastFetchFailureReason == Reason::Error)
        nf::Log::Write("Fetch failed for unknown reason");
      break;
    case Status::Pending:
      nf::Log::Write("Latest Fetch call still pending.");
      break;
  }
}

void InitTracking::OnActivated() {
  const int64_t value = services_.remoteConfig->GetValue(InterDurationKey);
  nf::Log::Write(std::string(InterDurationKey) + " : " + std::to_string(value));
  // The value goes in before its flag; in the other order, Start could see the flag and hand the
  // initial 0 to the ad manager.
  coolDown_ = static_cast<int32_t>(value);
  hasCoolDown_ = true;
  ApplyCoolDown();
}

void InitTracking::ApplyCoolDown() {
  // Both sides publish first and look second, so at least one of them sees the other.
  if (AdManager* ads = adManager_.load(); ads && hasCoolDown_)
    ads->TimeNeedToShowAds = coolDown_.load();
}

void InitTracking::Start() {
  adManager_ = AdManager::Instance();
  ApplyCoolDown();
  ConnectAttribution();
  services_.gameAnalytics->Initialize();
}

void InitTracking::OnApplicationPause(bool paused) {
  // Each return from pause connects again, with the same key check as at Start.
  if (!paused) ConnectAttribution();
}

// The completions above capture this, so the services are stopped while the object still exists.
void InitTracking::OnDestroy() { services_.Stop(); }

void InitTracking::ConnectAttribution() {
  if (attributionApiKey_.empty()) return;
  services_.attribution->GetInstance(attributionApiKey_).Connect();
}

void InitTracking::ReportAnalytic(const std::string& key) {
  // Read once, so the log line and the decision agree even if the worker sets the flag in between.
  const bool ready = isFinished;
  nf::Log::Write("Report Analytic: " + key + " , " + (ready ? "True" : "False"));
  if (ready) services_.analytics->LogEvent(key);
}
