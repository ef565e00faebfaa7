#include "engine/device/Clock.h"

#include <time.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace nf {
namespace {

struct State {
  std::mutex mutex;
  bool stepped = false;
  int64_t steppedNow = 0;  // stepped: the instant itself
  int64_t shift = 0;       // running: how far the clock is set from the machine's
  std::optional<int64_t> zone;
};

State& TheState() {
  static State state;
  return state;
}

int64_t MachineNow() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return Clock::UnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * Clock::TicksPerSecond +
         ts.tv_nsec / 100;
}

std::optional<int64_t> FixedZone() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.zone;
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

Zone LookUpZone(time_t t) {
  tm local{};
  if (!localtime_r(&t, &local)) return {0, false};
  return {static_cast<int64_t>(local.tm_gmtoff) * Clock::TicksPerSecond, local.tm_isdst > 0};
}

Zone MachineZoneAtUtc(int64_t utcTicks) {
  // A look-up reads the zone database, and the game asks every frame: the answer is kept for
  // the quarter hour it falls in when that quarter's first and last seconds agree (zones change
  // on quarter hours, and never twice in one), and for as long as TZ reads the same.
  constexpr time_t kQuarter = 15 * 60;
  struct Cache {
    std::string tz;
    bool tzSet = false;
    time_t quarter = 0;
    bool valid = false;
    Zone zone{0, false};
  };
  thread_local Cache cache;
  const char* tz = std::getenv("TZ");
  const time_t t = UnixSeconds(utcTicks);
  const time_t quarter = t - ((t % kQuarter) + kQuarter) % kQuarter;
  if (cache.valid && cache.quarter == quarter && cache.tzSet == (tz != nullptr) &&
      (!tz || cache.tz == tz))
    return cache.zone;
  // localtime_r need not re-read TZ; tzset() makes a changed TZ (or a test's setenv) count.
  tzset();
  const Zone zone = LookUpZone(t);
  const Zone first = LookUpZone(quarter), last = LookUpZone(quarter + kQuarter - 1);
  cache.valid = first.offsetTicks == last.offsetTicks && first.dst == last.dst;
  cache.quarter = quarter;
  cache.tzSet = tz != nullptr;
  cache.tz = tz ? tz : "";
  cache.zone = zone;
  return zone;
}

int64_t MachineOffsetAtLocal(int64_t localTicks) {
  // The offsets in force within a day on either side are the candidates (no zone changes its
  // offset twice within two days); a candidate fits when the instant it gives has that offset.
  constexpr int64_t window = 26 * 3600 * Clock::TicksPerSecond;
  std::array<Zone, 3> candidates = {MachineZoneAtUtc(localTicks - window),
                                    MachineZoneAtUtc(localTicks),
                                    MachineZoneAtUtc(localTicks + window)};
  const Zone* fit = nullptr;
  for (const Zone& c : candidates) {
    if (MachineZoneAtUtc(localTicks - c.offsetTicks).offsetTicks != c.offsetTicks) continue;
    // Two fits: the wall-clock time happens twice; standard time wins, as on the phones the
    // game's saved times come from.
    if (!fit || (fit->dst && !c.dst)) fit = &c;
  }
  if (fit) return fit->offsetTicks;
  // No fit: the time falls into a gap; it reads as if the earlier offset still applied.
  return candidates[0].offsetTicks;
}

// Reads exactly `digits` decimal digits at `pos`.
bool Digits(std::string_view text, size_t& pos, size_t digits, int& value) {
  if (pos + digits > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

int64_t Clock::UtcNowTicks() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.stepped ? s.steppedNow : MachineNow() + s.shift;
}

int64_t Clock::LocalNowTicks() { return UtcToLocal(UtcNowTicks()); }

int64_t Clock::UtcOffsetAtUtc(int64_t utcTicks) {
  if (const auto zone = FixedZone()) return *zone;
  return MachineZoneAtUtc(utcTicks).offsetTicks;
}

int64_t Clock::UtcOffsetAtLocal(int64_t localTicks) {
  if (const auto zone = FixedZone()) return *zone;
  return MachineOffsetAtLocal(localTicks);
}

std::optional<Clock::Setting> Clock::Parse(std::string_view text) {
  Civil c;
  size_t pos = 0;
  if (!Digits(text, pos, 4, c.year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, c.month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, c.day) || !Expect(text, pos, 'T') ||
      !Digits(text, pos, 2, c.hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, c.minute) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, c.second))
    return std::nullopt;
  if (c.year < 1 || c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  if (Expect(text, pos, '.')) {
    int64_t scale = TicksPerSecond;
    int digit = 0;
    size_t count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      Digits(text, pos, 1, digit);
      if (++count > 7) return std::nullopt;  // finer than a tick
      scale /= 10;
      c.subSecondTicks += digit * scale;
    }
    if (count == 0) return std::nullopt;
  }
  const int64_t local = TicksFromCivil(c);
  // Rejects dates such as 31 April, which the calendar arithmetic would roll over.
  if (CivilFromTicks(local) != c) return std::nullopt;

  Setting setting;
  if (pos == text.size()) {
    setting.utcTicks = local - MachineOffsetAtLocal(local);
    return setting;
  }
  if (Expect(text, pos, 'Z')) {
    setting.zoneOffsetTicks = 0;
  } else {
    const bool west = pos < text.size() && text[pos] == '-';
    int hours = 0, minutes = 0;
    if (!(Expect(text, pos, '+') || Expect(text, pos, '-')) || !Digits(text, pos, 2, hours) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, minutes) || hours > 14 || minutes > 59)
      return std::nullopt;
    const int64_t offset = (hours * 3600 + minutes * 60) * TicksPerSecond;
    setting.zoneOffsetTicks = west ? -offset : offset;
  }
  if (pos != text.size()) return std::nullopt;
  setting.utcTicks = local - *setting.zoneOffsetTicks;
  return setting;
}

std::string Clock::NowText() {
  const int64_t utc = UtcNowTicks();
  const int64_t offset = UtcOffsetAtUtc(utc);
  const Civil c = CivilFromTicks(utc + offset);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day,
                        c.hour, c.minute, c.second);
  std::string text(buf, static_cast<size_t>(n));
  if (c.subSecondTicks != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(c.subSecondTicks));
    std::string fraction(buf);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += fraction;
  }
  const int64_t minutes = std::abs(offset) / (60 * TicksPerSecond);
  n = std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                    static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
  return text + std::string(buf, static_cast<size_t>(n));
}

void Clock::Set(const Setting& setting) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (s.stepped)
    s.steppedNow = setting.utcTicks;
  else
    s.shift = setting.utcTicks - MachineNow();
  s.zone = setting.zoneOffsetTicks;
}

void Clock::Advance(double seconds) {
  const auto ticks =
      static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  (s.stepped ? s.steppedNow : s.shift) += ticks;
}

void Clock::SetStepped(bool stepped) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  if (stepped == s.stepped) return;
  // Either way the clock reads the same instant across the change.
  if (stepped)
    s.steppedNow = MachineNow() + s.shift;
  else
    s.shift = s.steppedNow - MachineNow();
  s.stepped = stepped;
}

void Clock::Reset() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.stepped = false;
  s.shift = 0;
  s.zone.reset();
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

}  // namespace nf
