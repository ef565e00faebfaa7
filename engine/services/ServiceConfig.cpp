/*
 * Loads a JSON object from a file and answers typed lookups by section and key. A failed load
 * leaves root_ null and the lookups then find nothing, so callers need no separate error path.
 * Text, Number and Integers go through Find and check the type before converting, so a mismatched
 * value gives an empty result instead of an exception.
 */
#include "engine/services/ServiceConfig.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace nf {

std::string ServiceConfig::DefaultPath() { return std::string(NF_CONFIG_DIR) + "/ads.json"; }

ServiceConfig ServiceConfig::Load() {
  const char* path = std::getenv(PathVariable);
  // A variable that is set but empty counts as unset.
  return LoadFile(path && *path ? path : DefaultPath());
}

ServiceConfig ServiceConfig::LoadFile(const std::string& path) {
  ServiceConfig config;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Write("service settings: cannot read " + path);
    return config;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions: a parse error's message quotes the bytes it stopped at, and
  // those may be part of a key.
  auto root = nlohmann::json::parse(text.str(), nullptr, false);
  // With exceptions off, a syntax error comes back as a discarded value. A valid array or bare
  // number is refused too, since lookups need named sections.
  if (root.is_discarded() || !root.is_object()) {
    Log::Write("service settings: " + path + " is not a JSON object");
    return config;
  }
  config.root_ = std::make_shared<const nlohmann::json>(std::move(root));
  return config;
}

bool ServiceConfig::HasSection(std::string_view section) const {
  if (!root_) return false;
  const auto s = root_->find(section);
  return s != root_->end() && s->is_object();
}

// The result points into the shared tree, so it is good only while some owner keeps that tree
// alive.
const nlohmann::json* ServiceConfig::Find(std::string_view section, std::string_view key) const {
  if (!root_) return nullptr;
  const auto s = root_->find(section);
  if (s == root_->end() || !s->is_object()) return nullptr;
  const auto k = s->find(key);
  return k == s->end() ? nullptr : &*k;
}

std::optional<std::string> ServiceConfig::Text(std::string_view section,
                                               std::string_view key) const {
  const nlohmann::json* v = Find(section, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<double> ServiceConfig::Number(std::string_view section, std::string_view key) const {
  const nlohmann::json* v = Find(section, key);
  // Whole numbers pass too: 1 is returned as 1.0.
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::map<std::string, int64_t> ServiceConfig::Integers(std::string_view section,
                                                       std::string_view key) const {
  std::map<std::string, int64_t> out;
  const nlohmann::json* v = Find(section, key);
  if (!v || !v->is_object()) return out;
  // From {"a": 3, "b": 2.5, "c": "4"} only a is kept; 2.0 would be skipped as well, since it
  // parses as a float.
  for (const auto& [name, value] : v->items())
    if (value.is_number_integer()) out[name] = value.get<int64_t>();
  return out;
}

}  // namespace nf
