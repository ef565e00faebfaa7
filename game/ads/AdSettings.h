#pragma once
// What the ad SDK needs from the build: its key, the user identifier and the three ad units.
#include <optional>
#include <string>

namespace nf {
class ServiceConfig;
}

struct AdSettings {
  std::string sdkKey;
  std::string userId = "USER_ID";
  std::string bannerAdUnitId;
  std::string interAdUnitId;
  std::string rewardAdUnitId;

  // From the "ads" section (a missing "userId" keeps "USER_ID"). Empty when a setting is missing
  // or malformed, with one log line that names the setting and never shows a value.
  static std::optional<AdSettings> From(const nf::ServiceConfig& config);
};
