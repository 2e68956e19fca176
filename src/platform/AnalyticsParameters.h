#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tuckaway {

/// A flag, a whole number, a real number or a text. An enumeration must be made a number or a name first.
struct AnalyticsValue {
    AnalyticsValue(bool flag) : held(flag) {}
    template <std::integral T>
    AnalyticsValue(T number) : held(static_cast<std::int64_t>(number))
    {}
    /// As the float prints: 0.1f is reported as 0.1, not as 0.10000000149.
    AnalyticsValue(float number);
    AnalyticsValue(double number) : held(number) {}
    AnalyticsValue(const char* text) : held(std::string(text)) {}
    AnalyticsValue(std::string_view text) : held(std::string(text)) {}
    AnalyticsValue(std::string text) : held(std::move(text)) {}

    bool operator==(const AnalyticsValue&) const = default;

    std::variant<bool, std::int64_t, double, std::string> held;
};

/// The named values of an event, in the order they were first set:
///
///     AnalyticsParameters parameters{{"order_id", 3}, {"reason", "shop"}};
///     parameters.Set("agree", true);
class AnalyticsParameters {
public:
    struct Entry {
        std::string name;
        AnalyticsValue value;

        bool operator==(const Entry&) const = default;
    };

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    /// A name that is there already keeps its place.
    AnalyticsParameters& Set(std::string name, AnalyticsValue value);
    AnalyticsParameters& SetAll(const AnalyticsParameters& others);

    /// Null when there is no such name.
    const AnalyticsValue* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    /// One compact JSON object.
    std::string ToJson() const;

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace tuckaway
