#pragma once
// The device clock. Local and UTC "now" and the UTC offset at a given instant follow the
// machine's time-zone rules (TZ, else /etc/localtime; DST included). Times are 100-ns ticks
// since 0001-01-01 00:00:00 (the game's saved date form counts the same ticks).
#include <cstdint>
#include <functional>

namespace nf {

struct Clock {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
  // The local time zone's offset from UTC, in ticks, at the given UTC instant.
  static int64_t UtcOffsetAtUtc(int64_t utcTicks);
  // The offset that applies to a local wall-clock time (resolved as the machine's rules do).
  // A wall-clock time that happens twice (clocks turned back) takes the standard-time offset;
  // one that never happens (clocks turned forward) takes the offset in force before the change.
  static int64_t UtcOffsetAtLocal(int64_t localTicks);

  static int64_t UtcToLocal(int64_t utcTicks) { return utcTicks + UtcOffsetAtUtc(utcTicks); }
  static int64_t LocalToUtc(int64_t localTicks) {
    return localTicks - UtcOffsetAtLocal(localTicks);
  }

  // A calendar date and time of day, without a time zone (proleptic Gregorian, year 1 to 9999).
  struct Civil {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t subSecondTicks = 0;  // 0 .. TicksPerSecond-1
    bool operator==(const Civil&) const = default;
  };
  static int64_t TicksFromCivil(const Civil& c);
  static Civil CivilFromTicks(int64_t ticks);

  // Tests replace the clock's source of "now" (UTC ticks); nullptr restores the device clock.
  static void SetNowSourceForTests(std::function<int64_t()> utcNow);
};

}  // namespace nf
