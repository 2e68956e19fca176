#pragma once

#include "engine/core/Log.h"
#include "platform/Haptics.h"

namespace tuckaway {

/// A desktop has nothing to shake, so it logs.
class DesktopHaptics final : public IHaptics {
public:
    void SetFallbackPreset(HapticPreset preset) override { _fallback = preset; }
    void Play(const std::string& clip) override { Log::Info("Haptics: {} (fallback {})", clip, _fallback); }

private:
    HapticPreset _fallback = HapticPreset::None;
};

}  // namespace tuckaway
