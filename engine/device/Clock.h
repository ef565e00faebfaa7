#pragma once
// The device clock: the one source of "now" for everything that reads the time of day. It runs
// with the machine's clock and time zone (TZ, else /etc/localtime; DST included) unless it is
// set: the console's `clock set`, the `--clock` option and tests set an instant and, if they
// like, a fixed zone. A stepped clock stands still between Advance calls, which is how a
// headless run makes the device time move with its frames, so a replay reads the same times.
// Times are 100-ns ticks since 0001-01-01 00:00:00 (the game's saved date form counts the same
// ticks). Reading and setting are safe from any thread (the measurement services read it on
// their worker).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nf {

struct Clock {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // Ticks between 0001-01-01 and 1970-01-01.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
  // Where a headless run's clock starts, so that two runs read the same times.
  static constexpr const char* HeadlessStart = "2026-06-01T10:00:00+09:00";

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

  // An instant, and the zone local times follow: a fixed offset, or none for the machine's rules.
  struct Setting {
    int64_t utcTicks = 0;
    std::optional<int64_t> zoneOffsetTicks;
  };
  // "2026-06-01T10:00:00+09:00", "...Z", with an optional fraction of a second; without a zone
  // the time is a local time of the machine's zone. Nothing when the text is not such a time.
  static std::optional<Setting> Parse(std::string_view text);
  // The current time as Parse reads it, with its zone's offset.
  static std::string NowText();

  // From now on the clock reads this instant (and moves on from it, unless stepped).
  static void Set(const Setting& setting);
  static void Advance(double seconds);
  // Stepped, "now" moves only by Advance; running, it moves with the machine's clock.
  static void SetStepped(bool stepped);
  // The machine's clock and zone, running.
  static void Reset();

  // A calendar date and time of day, without a time zone (proleptic Gregorian, year 1 to 9999).
  struct Civil {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t subSecondTicks = 0;  // 0 .. TicksPerSecond-1
    bool operator==(const Civil&) const = default;
  };
  static int64_t TicksFromCivil(const Civil& c);
  static Civil CivilFromTicks(int64_t ticks);
};

}  // namespace nf
