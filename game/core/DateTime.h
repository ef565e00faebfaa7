#pragma once
// A point in time as the saved time stamps hold it: 100-ns ticks since 0001-01-01 and a kind.
// Comparison and subtraction look at the ticks only, whatever the kinds. A local time read from
// the clock (or from a stored instant) during the hour the clocks go back over remembers that
// it is the first pass, so it is stored as the instant it was, not an hour later.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  // 9999-12-31 23:59:59.9999999.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

  static DateTime Now();
  static DateTime UtcNow();

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  // The 64-bit binary date form: ticks in bits 0-61, kind in bits 62-63. A local time is kept
  // as its UTC instant, so it reads back right after a time-zone change.
  int64_t ToBinary() const;
  // Empty when the ticks lie outside year 1 to 9999 (only an edited value can do that).
  static std::optional<DateTime> FromBinary(int64_t binary);

  // Keeps the first-pass mark, as the platform does.
  DateTime AddSeconds(double seconds) const;
  // Seconds from other to this.
  double operator-(const DateTime& other) const;

  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  // The local time of a UTC instant.
  static DateTime LocalAt(int64_t utcTicks);

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  bool firstPass_ = false;  // a repeated local hour, on the daylight-saving side
};

// Seconds as a countdown shows them: the span's two-digit minutes and seconds ("29:59"), with
// no sign, and whole hours falling away.
std::string FormatMinutesSeconds(int64_t seconds);
