#pragma once

#include "engine/core/Log.h"

/// The log of the consent flow, whose every line starts alike.
namespace tuckaway::ConsentLog {

inline constexpr const char* Prefix = "[Orvik User Consent Manager] ";

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments)
{
    Log::Info("{}{}", Prefix, fmt::format(format, std::forward<Args>(arguments)...));
}

inline void Warning(std::string_view text)
{
    Log::Warning("{}{}", Prefix, text);
}

inline void Error(std::string_view text)
{
    Log::Error("{}{}", Prefix, text);
}

}  // namespace tuckaway::ConsentLog
