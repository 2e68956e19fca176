#pragma once

namespace tuckaway {

/// How the diagnostic lines spell a flag.
constexpr const char* FlagText(bool flag)
{
    return flag ? "True" : "False";
}

}  // namespace tuckaway
