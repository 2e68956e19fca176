#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tuckaway {

/// The name of a state, a trigger, a parameter or a layer, boiled down to a number. A name converts to it.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name)
    {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
    }

    constexpr bool operator==(const AnimatorId&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace tuckaway
