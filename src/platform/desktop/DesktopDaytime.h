#pragma once

#include "engine/core/Object.h"
#include "platform/Daytime.h"

namespace tuckaway {

class IDevice;
struct Options;

/// The TCP client. Unless the options name a server it asks one of its own, which listens on loopback for just that
/// query and answers from the device's clock.
class DesktopDaytime final : public Object, public IDaytime {
public:
    DesktopDaytime(const Options& options, const IDevice& device) : _options(options), _device(device) {}

    /// Fails after 3 s or 1 KB.
    Task<DaytimeAnswer> Query() override;

private:
    const Options& _options;
    const IDevice& _device;
};

}  // namespace tuckaway
