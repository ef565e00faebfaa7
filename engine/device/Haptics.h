#pragma once
// Haptic requests. The desktop has no vibration motor: each request is written as one log line
// and recorded, so tests can read what the game asked for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

struct Haptics {
  // The kind the engine gives the device's standard vibration (the game's kinds are >= 0).
  static constexpr int StandardVibration = -1;
  // The record keeps the latest requests only, so a long simulation does not grow it forever.
  static constexpr size_t MaxRecorded = 4096;

  struct Request {
    int kind;
    std::string name;  // the game's name of the kind, for the log; may be empty
  };

  // A haptic tick of one of the game's kinds.
  static void Do(int kind, std::string_view name = {});
  // The device's standard vibration.
  static void Vibrate();

  // The recorded requests, oldest first (at most MaxRecorded), and how many were made in all.
  static const std::vector<Request>& Requests();
  static uint64_t TotalRequests();
  static void ClearRequests();
};

}  // namespace nf
