#pragma once
// The device clock. Local and UTC "now" and the UTC offset at a given instant follow the
// machine's time-zone rules. Times are 100-ns ticks since 0001-01-01 00:00:00 (the game's
// saved date form counts the same ticks).
#include <cstdint>
#include <functional>

namespace nf {

struct Clock {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
  // The local time zone's offset from UTC, in ticks, at the given UTC instant.
  static int64_t UtcOffsetAtUtc(int64_t utcTicks);
  // The offset that applies to a local wall-clock time (resolved as the machine's rules do).
  static int64_t UtcOffsetAtLocal(int64_t localTicks);

  // Tests replace the clock's source of "now" (UTC ticks); nullptr restores the device clock.
  static void SetNowSourceForTests(std::function<int64_t()> utcNow);
};

}  // namespace nf
