#pragma once

#include "engine/container/Container.h"
#include "platform/Device.h"

namespace tuckaway {

class Screen;
struct Options;

/// A Linux desktop. It counts as online unless the options say otherwise, and gives away no identifier.
class DesktopDevice final : public IDevice {
public:
    DesktopDevice(const Options& options, Lazy<Screen> screen);

    bool IsReachable() const override { return _reachable; }
    void SetReachable(bool reachable) { _reachable = reachable; }
    bool IsMobile() const override { return false; }
    std::string UniqueIdentifier() const override { return NoIdentifier; }
    std::string NewGuid() override;
    std::string Language() const override;
    std::string CountryCode() const override;
    /// What the kernel does not tell stays empty or 0.
    Hardware DescribeHardware() const override;

private:
    const Options& _options;
    Lazy<Screen> _screen;
    bool _reachable;
};

}  // namespace tuckaway
