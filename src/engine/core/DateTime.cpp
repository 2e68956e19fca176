/*
 * Does calendar work on tick counts: a DateTime counts 100 ns ticks from the start of the year 1,
 * and the chrono calendar turns them into year, month and day. Spans get their ticks through
 * FromTicks and date sums go through operator+; both clamp, so arithmetic stops at a limit where
 * it would otherwise overflow. The parsers return nullopt for text they cannot read, while the
 * constructor throws for a date that does not exist.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tuckaway {
namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// The years 1 to 9999 hold 3,652,059 days, so this is the last tick of 9999-12-31.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
// More than any two dates are apart, and small enough that a sum of two cannot overflow.
constexpr std::int64_t LongestSpan = 4'000'000 * TimeSpan::TicksPerDay;

std::chrono::year_month_day Civil(std::int64_t ticks)
{
    // Tick 0 is day -719,162 of the Unix calendar, which is 1 January of the year 1.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

bool DateExists(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

std::optional<int> Digits(std::string_view text)
{
    return text.starts_with('-') ? std::nullopt : ParseNumber<int>(text);
}

/// "hh:mm[:ss[.fffffff]]"
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text)
{
    const auto parts = Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    const auto hours = Digits(parts[0]);
    const auto minutes = Digits(parts[1]);
    const auto seconds = parts.size() == 3 ? ParseNumber<double>(parts[2]) : 0.0;
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds < 0 || *seconds >= 60) {
        return std::nullopt;
    }
    return TimeSpan::FromMinutes(*hours * 60 + *minutes) + TimeSpan::FromSeconds(*seconds);
}

}  // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks)
{
    TimeSpan span;
    span._ticks = std::clamp(ticks, -LongestSpan, LongestSpan);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr auto longest = static_cast<double>(LongestSpan);
    // The clamp comes before the rounding, because llround has no defined result beyond 64 bits.
    // NaN would slip through the clamp, so it becomes zero.
    return std::isnan(seconds) ? TimeSpan()
                               : FromTicks(std::llround(std::clamp(seconds * TicksPerSecond, -longest, longest)));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    std::optional<int> days = 0;
    // A dot before the first colon ends the days; a later one belongs to the seconds.
    // "1.02:00:00.5" is 1 day, 2 hours and half a second. With no dot at all, npos fails the test.
    if (const auto dot = text.find('.'); dot < text.find(':')) {
        days = Digits(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    const auto rest = ParseTimeOfDay(text);
    if (!days || !rest) {
        return std::nullopt;
    }
    const TimeSpan span = FromDays(*days) + *rest;
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const
{
    // Division and remainder of a negative count would give the parts their own minus signs, so
    // the sign is written once and the parts come from the positive span.
    if (_ticks < 0) {
        return "-" + (-*this).ToString();
    }
    const std::int64_t fraction = _ticks % TicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() > 0 ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!DateExists(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        throw std::out_of_range(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = (date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay +
             ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return DateTime(1970, 1, 1).AsUtc().AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day || !DateExists(*year, *month, *day)) {
        return std::nullopt;
    }
    const DateTime date(*year, *month, *day);
    if (text.size() == 10) {
        return date;
    }

    const std::string_view rest = text.substr(11);
    // With no zone, npos is cut to the length and the whole rest is the time.
    const auto zoneAt = std::min(rest.find_first_of("Z+-"), rest.size());
    const auto time = ParseTimeOfDay(rest.substr(0, zoneAt));
    const std::string_view zone = rest.substr(zoneAt);
    if (!time || (text[10] != 'T' && text[10] != ' ')) {
        return std::nullopt;
    }
    if (zone.empty()) {
        return date + *time;
    }
    const auto offset = zone == "Z" ? TimeSpan() : ParseTimeOfDay(zone.substr(1));
    if (!offset) {
        return std::nullopt;
    }
    // 10:00+02:00 is 08:00 UTC. Time and offset are joined before the date is added, so the clamp
    // at either end of the calendar meets only the final sum.
    return (date + (*time - (zone[0] == '-' ? -*offset : *offset))).AsUtc();
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

double DateTime::UnixSeconds() const
{
    return (*this - DateTime(1970, 1, 1)).TotalSeconds();
}

int DateTime::Year() const
{
    return static_cast<int>(Civil(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// Only sets the mark; the ticks are not shifted by any offset.
DateTime DateTime::AsUtc() const
{
    DateTime marked = *this;
    marked._isUtc = true;
    return marked;
}

std::string DateTime::ToString() const
{
    std::string time = TimeOfDay().ToString();
    // Zeros go only when there is a fraction: "10:00:00.2500000" becomes "10:00:00.25", while a
    // plain "10:00:00" would lose its seconds.
    if (time.find('.') != std::string::npos) {
        time.erase(time.find_last_not_of('0') + 1);
    }
    return fmt::format("{:04}-{:02}-{:02}T{}{}", Year(), Month(), Day(), time, _isUtc ? "Z" : "");
}

DateTime DateTime::operator+(TimeSpan span) const
{
    DateTime sum = *this;
    // Neither term exceeds 4,000,000 days, so the sum fits in 64 bits before it is clamped. The
    // copy keeps the UTC mark.
    sum._ticks = std::clamp<std::int64_t>(_ticks + span.Ticks(), 0, LastTick);
    return sum;
}

}  // namespace tuckaway
