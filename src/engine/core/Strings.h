#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tuckaway {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Only the letters A to Z change.
std::string ToLower(std::string text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text as a finite number that fits `T`, with a decimal point in every locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number))) {
        return std::nullopt;
    }
    return number;
}

}  // namespace tuckaway
