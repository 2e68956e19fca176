#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuckaway {

/// A length of time, in ticks of 100 ns. What does not fit stops at the largest or smallest one.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    constexpr TimeSpan() = default;
    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    /// The parts as a countdown shows them: `Hours` is below 24, and so on.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator-() const { return FromTicks(-_ticks); }
    TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A moment in the years 1 to 9999; arithmetic stops at both ends. The default, the first moment of the year 1,
/// stands for "never". Whether it is marked as UTC only changes how it is written.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Not marked as UTC. Throws for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(double seconds);
    /// ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset (which is taken off).
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    double UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// 1 January is 1.
    int DayOfYear() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AsUtc() const;
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2026-03-17T10:00:00.25Z": the fraction only when there is one, the "Z" only when marked as UTC.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    bool _isUtc = false;
};

}  // namespace tuckaway

template <class T>
    requires std::same_as<T, tuckaway::DateTime> || std::same_as<T, tuckaway::TimeSpan>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(const T& time, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(time.ToString(), context);
    }
};
