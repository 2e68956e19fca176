#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace tuckaway {

TUCKAWAY_ENUM(HapticPreset, None, Selection);

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// What a device that cannot play clips does instead.
    virtual void SetFallbackPreset(HapticPreset preset) = 0;
    virtual void Play(const std::string& clip) = 0;
};

}  // namespace tuckaway
