/*
 * Turns each haptic request into an entry of one static record and a log line; the readers and the
 * clearing work on that same record.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Log.h"

namespace nf {
namespace {
struct Record {
  std::vector<Haptics::Request> requests;
  uint64_t total = 0;
};
Record& State() {
  static Record record;
  return record;
}
}  // namespace

void Haptics::Do(int kind, std::string_view name) {
  Record& r = State();
  // At 4096 entries the oldest 2048 go in one erase, so the remaining ones are not shifted on
  // every request; total still counts those dropped.
  if (r.requests.size() >= MaxRecorded)
    r.requests.erase(r.requests.begin(), r.requests.begin() + MaxRecorded / 2);
  r.requests.push_back({kind, std::string(name)});
  ++r.total;
  std::string line = "Haptics: kind " + std::to_string(kind);
  if (!name.empty()) line += " (" + std::string(name) + ")";
  Log::Write(line);
}

void Haptics::Vibrate() { Do(StandardVibration, "standard vibration"); }

const std::vector<Haptics::Request>& Haptics::Requests() { return State().requests; }
uint64_t Haptics::TotalRequests() { return State().total; }

void Haptics::ClearRequests() {
  State().requests.clear();
  State().total = 0;
}

}  // namespace nf
