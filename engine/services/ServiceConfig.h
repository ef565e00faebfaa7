#pragma once
// Settings of the platform services (SDK keys, ad units, how the stand-ins behave), read from a
// JSON file of sections: { "ads": { "sdkKey": "..." }, "houseAds": { "fill": 1 } }.
// Values may be secrets: nothing read here is ever written to the log.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nf {

class ServiceConfig {
 public:
  // Names the settings file in place of the one shipped in config/.
  static constexpr const char* PathVariable = "NF_ADS_CONFIG";

  // The file NF_ADS_CONFIG names, else config/ads.json. Unreadable or malformed: empty, with one
  // log line that names the file but shows none of its content.
  static ServiceConfig Load();
  static ServiceConfig LoadFile(const std::string& path);
  static std::string DefaultPath();

  bool HasSection(std::string_view section) const;
  // Empty when the section or key is missing or holds another type.
  std::optional<std::string> Text(std::string_view section, std::string_view key) const;
  std::optional<double> Number(std::string_view section, std::string_view key) const;
  // An object of integers (other entries skipped); empty when missing.
  std::map<std::string, int64_t> Integers(std::string_view section, std::string_view key) const;

 private:
  const nlohmann::json* Find(std::string_view section, std::string_view key) const;
  std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace nf
