#include "engine/device/Clock.h"

#include <time.h>

#include <array>

namespace nf {
namespace {

std::function<int64_t()>& NowSource() {
  static std::function<int64_t()> source;
  return source;
}

// Floor division, so instants before 1970 map to the second that contains them.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

time_t UnixSeconds(int64_t ticks) {
  return static_cast<time_t>(FloorDiv(ticks - Clock::UnixEpochTicks, Clock::TicksPerSecond));
}

struct Zone {
  int64_t offsetTicks;
  bool dst;
};

Zone ZoneAtUtc(int64_t utcTicks) {
  // localtime_r need not re-read TZ; tzset() makes a changed TZ (or a test's setenv) count.
  tzset();
  time_t t = UnixSeconds(utcTicks);
  tm local{};
  if (!localtime_r(&t, &local)) return {0, false};
  return {static_cast<int64_t>(local.tm_gmtoff) * Clock::TicksPerSecond, local.tm_isdst > 0};
}

}  // namespace

int64_t Clock::UtcNowTicks() {
  if (NowSource()) return NowSource()();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return UnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * TicksPerSecond + ts.tv_nsec / 100;
}

int64_t Clock::LocalNowTicks() { return UtcToLocal(UtcNowTicks()); }

int64_t Clock::UtcOffsetAtUtc(int64_t utcTicks) { return ZoneAtUtc(utcTicks).offsetTicks; }

int64_t Clock::UtcOffsetAtLocal(int64_t localTicks) {
  // The offsets in force within a day on either side are the candidates (no zone changes its
  // offset twice within two days); a candidate fits when the instant it gives has that offset.
  constexpr int64_t window = 26 * 3600 * TicksPerSecond;
  std::array<Zone, 3> candidates = {ZoneAtUtc(localTicks - window), ZoneAtUtc(localTicks),
                                    ZoneAtUtc(localTicks + window)};
  const Zone* fit = nullptr;
  for (const Zone& c : candidates) {
    if (ZoneAtUtc(localTicks - c.offsetTicks).offsetTicks != c.offsetTicks) continue;
    // Two fits: the wall-clock time happens twice; standard time wins, as on the phones the
    // game's saved times come from.
    if (!fit || (fit->dst && !c.dst)) fit = &c;
  }
  if (fit) return fit->offsetTicks;
  // No fit: the time falls into a gap; it reads as if the earlier offset still applied.
  return candidates[0].offsetTicks;
}

int64_t Clock::TicksFromCivil(const Civil& c) {
  tm t{};
  t.tm_year = c.year - 1900;
  t.tm_mon = c.month - 1;
  t.tm_mday = c.day;
  t.tm_hour = c.hour;
  t.tm_min = c.minute;
  t.tm_sec = c.second;
  time_t secs = timegm(&t);
  return UnixEpochTicks + static_cast<int64_t>(secs) * TicksPerSecond + c.subSecondTicks;
}

Clock::Civil Clock::CivilFromTicks(int64_t ticks) {
  time_t secs = UnixSeconds(ticks);
  tm t{};
  gmtime_r(&secs, &t);
  Civil c;
  c.year = t.tm_year + 1900;
  c.month = t.tm_mon + 1;
  c.day = t.tm_mday;
  c.hour = t.tm_hour;
  c.minute = t.tm_min;
  c.second = t.tm_sec;
  c.subSecondTicks = ticks - (UnixEpochTicks + static_cast<int64_t>(secs) * TicksPerSecond);
  return c;
}

void Clock::SetNowSourceForTests(std::function<int64_t()> utcNow) {
  NowSource() = std::move(utcNow);
}

}  // namespace nf
