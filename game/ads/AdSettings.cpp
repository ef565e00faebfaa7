/*
 * Walks one table that pairs each key with its target member, its shape check and whether it must
 * be present, and gives up at the first entry that fails.
 */
#include "game/ads/AdSettings.h"

#include "engine/core/Log.h"
#include "engine/services/ServiceConfig.h"
#include "game/ads/TokenFormat.h"

std::optional<AdSettings> AdSettings::From(const nf::ServiceConfig& config) {
  AdSettings s;
  struct Field {
    const char* key;
    std::string& into;
    bool (*valid)(std::string_view);
    bool required;
  };
  const Field fields[] = {
      {"sdkKey", s.sdkKey, TokenFormat::IsSdkKey, true},
      {"userId", s.userId, TokenFormat::IsUserId, false},
      {"bannerAdUnitId", s.bannerAdUnitId, TokenFormat::IsAdUnitId, true},
      {"interAdUnitId", s.interAdUnitId, TokenFormat::IsAdUnitId, true},
      {"rewardAdUnitId", s.rewardAdUnitId, TokenFormat::IsAdUnitId, true},
  };
  for (const Field& f : fields) {
    const auto value = config.Text("ads", f.key);
    // An absent optional key keeps the member's default, while one that is present but malformed
    // still fails below.
    if (!value && !f.required) continue;
    if (!value || !f.valid(*value)) {
      nf::Log::Write(std::string("ads.") + f.key + " is missing or malformed; ads are off");
      return std::nullopt;
    }
    f.into = *value;
  }
  return s;
}
