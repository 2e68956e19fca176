/*
 * Checks dates and time spans by reading text and writing it back, then tries calendar arithmetic
 * across a year's end and far beyond the range. A text that must be refused is listed with an
 * empty result.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace tuckaway {
namespace {

TEST(DateTimeTest, ReadsAndWritesIsoDates)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
        {"2026-03-17T10:00:10.500Z", "2026-03-17T10:00:10.5Z"},
        {"2026-01-01T01:30:00+03:00", "2025-12-31T22:30:00Z"},
        {"2026-03-17", "2026-03-17T00:00:00"},
        {"2026-02-29T00:00:00", ""},
        {"2026-03-17T24:00:00", ""},
        {"2026-03-17T10:00:00Zulu", ""},
    };
    for (const auto& [text, written] : cases) {
        const auto parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? parsed->ToString() : "", written) << text;
    }
}

TEST(DateTimeTest, ReadsAndWritesSpans)
{
    for (const char* text : {"00:00:00", "23:59:59.5000000", "3.04:05:06", "-1.00:00:01"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    EXPECT_FALSE(TimeSpan::Parse("12"));
}

TEST(DateTimeTest, KnowsTheCalendarAndStopsAtItsEnds)
{
    const DateTime newYear = DateTime(2027, 12, 31, 23).AddHours(2);
    EXPECT_EQ(newYear.Date(), DateTime(2028, 1, 1));
    // Sunday counts as 0, so this is a Saturday. In the leap year 2028 the first of March is day
    // 31 + 29 + 1 = 61.
    EXPECT_EQ(newYear.DayOfWeek(), 6);
    EXPECT_EQ(DateTime(2028, 3, 1).DayOfYear(), 61);
    // No integer type holds 1e300, so the amount has to be limited before it is converted.
    EXPECT_EQ(newYear.AddDays(1e300).Year(), 9999);
    EXPECT_EQ(newYear.AddDays(-1e300), DateTime());
}

}  // namespace
}  // namespace tuckaway
