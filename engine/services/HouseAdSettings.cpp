/*
 * Starts from the default ad settings and overwrites each one for which the configuration gives a
 * finite number within its limits.
 */
#include "engine/services/HouseAdSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/ServiceConfig.h"

namespace nf {
namespace {
template <typename T>
void Read(const ServiceConfig& config, const char* key, double min, double max, T& into) {
  const auto v = config.Number("houseAds", key);
  if (!v) return;
  // NaN fails both comparisons and would pass as in range, hence the separate finiteness test.
  if (!std::isfinite(*v) || *v < min || *v > max) {
    Log::Write(std::string("houseAds.") + key + " is out of range; keeping " +
               std::to_string(into));
    return;
  }
  // For the integer setting the cast drops the fraction: 15.9 becomes 15.
  into = static_cast<T>(*v);
}
}  // namespace

HouseAdSettings HouseAdSettings::From(const ServiceConfig& config) {
  HouseAdSettings s;
  Read(config, "fill", 0.0, 1.0, s.fill);
  Read(config, "loadLatency", 0.0, 600.0, s.loadLatency);
  Read(config, "displayFailure", 0.0, 1.0, s.displayFailure);
  Read(config, "interstitialCloseDelay", 0.0, 600.0, s.interstitialCloseDelay);
  Read(config, "rewardedSeconds", 1.0, 600.0, s.rewardedSeconds);
  return s;
}

}  // namespace nf
