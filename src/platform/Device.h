#pragma once

#include <string>

namespace tuckaway {

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

struct Hardware {
    int memoryMegabytes = 0;
    std::string gpuName;
    std::string cpuName;
    int cpuCores = 0;
    int cpuMegahertz = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    float dotsPerInch = 0;
    bool supportsAstc = false;
};

/// The machine that the game runs on.
class IDevice {
public:
    /// The identifier of a device that has none.
    static constexpr const char* NoIdentifier = "n/a";

    virtual ~IDevice() = default;

    /// Whether there is any kind of internet connection.
    virtual bool IsReachable() const = 0;
    /// A phone or a tablet, played by touch.
    virtual bool IsMobile() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    /// 36 characters, such as "3f2b8c1e-9a4d-4e7b-b1c6-5d0f7a2e9c43".
    virtual std::string NewGuid() = 0;
    /// Such as "de" or "pt-BR".
    virtual std::string Language() const = 0;
    /// Two capitals, or empty when unknown.
    virtual std::string CountryCode() const = 0;
    virtual Hardware DescribeHardware() const = 0;
};

}  // namespace tuckaway
