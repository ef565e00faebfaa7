#include "game/core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/device/Clock.h"

namespace {

constexpr int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr int64_t TicksCeiling = 0x4000'0000'0000'0000;
constexpr uint64_t KindUtc = 0x4000'0000'0000'0000;
constexpr uint64_t KindLocal = 0x8000'0000'0000'0000;

// The offset of a repeated local time's first pass: the one in force just before the clocks went
// back (tried in half-hour steps, since some zones change by 30 minutes), which maps that instant
// to the same wall-clock time. The second pass's offset when there is none.
int64_t FirstPassOffset(int64_t localTicks) {
  const int64_t second = nf::Clock::UtcOffsetAtLocal(localTicks);
  constexpr int64_t step = 30 * 60 * nf::Clock::TicksPerSecond;
  for (int k = 1; k <= 8; ++k) {
    const int64_t offset = nf::Clock::UtcOffsetAtUtc(localTicks - second - k * step);
    if (offset != second && nf::Clock::UtcOffsetAtUtc(localTicks - offset) == offset) return offset;
  }
  return second;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(nf::Clock::TicksFromCivil({year, month, day, hour, minute, second, 0})), kind_(kind) {}

DateTime DateTime::LocalAt(int64_t utcTicks) {
  DateTime d(utcTicks + nf::Clock::UtcOffsetAtUtc(utcTicks), DateTimeKind::Local);
  // A wall-clock time that happens twice reads back as its second pass unless marked.
  d.firstPass_ = d.ticks_ - nf::Clock::UtcOffsetAtLocal(d.ticks_) != utcTicks;
  return d;
}

DateTime DateTime::Now() { return LocalAt(nf::Clock::UtcNowTicks()); }

DateTime DateTime::UtcNow() { return {nf::Clock::UtcNowTicks(), DateTimeKind::Utc}; }

int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Local: {
      int64_t stored =
          ticks_ - (firstPass_ ? FirstPassOffset(ticks_) : nf::Clock::UtcOffsetAtLocal(ticks_));
      // Just after 0001-01-01 with a positive offset the instant is negative; it wraps into the
      // top of the tick range, where no real date lies.
      if (stored < 0) stored += TicksCeiling;
      return static_cast<int64_t>(static_cast<uint64_t>(stored) | KindLocal);
    }
    case DateTimeKind::Utc:
      return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | KindUtc);
    case DateTimeKind::Unspecified:
      break;
  }
  return ticks_;
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  int64_t ticks = binary & TicksMask;
  DateTimeKind kind = DateTimeKind::Unspecified;
  if (bits & KindLocal) {
    // Undo the wrap of ToBinary: no real instant lies within a day of the ceiling.
    if (ticks > TicksCeiling - nf::Clock::TicksPerDay) ticks -= TicksCeiling;
    const int64_t utc = std::clamp<int64_t>(ticks, 0, MaxTicks);
    if (utc == ticks) {
      DateTime local = LocalAt(utc);
      if (local.ticks_ >= 0 && local.ticks_ <= MaxTicks) return local;
    }
    ticks += nf::Clock::UtcOffsetAtUtc(utc);
    // Times just before year 1 wrap to the same time of day, as the platform does.
    if (ticks < 0) ticks += nf::Clock::TicksPerDay;
    kind = DateTimeKind::Local;
  } else if (bits & KindUtc) {
    kind = DateTimeKind::Utc;
  }
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime d(ticks_ + std::llround(seconds * static_cast<double>(nf::Clock::TicksPerSecond)),
             kind_);
  d.firstPass_ = firstPass_;
  return d;
}

double DateTime::operator-(const DateTime& other) const {
  return static_cast<double>(ticks_ - other.ticks_) /
         static_cast<double>(nf::Clock::TicksPerSecond);
}

std::string FormatMinutesSeconds(int64_t seconds) {
  const int64_t span = seconds < 0 ? -seconds : seconds;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(span / 60 % 60),
                static_cast<int>(span % 60));
  return text;
}
