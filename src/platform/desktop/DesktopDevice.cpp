/*
 * Describes the machine from the options, the kernel's tables and the window. Hardware is read
 * anew on each call, and a value that cannot be found becomes an empty text or 0 and not an error.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "platform/desktop/Options.h"

#include <unistd.h>

#include <fstream>
#include <thread>

namespace tuckaway {

namespace {

/// What desktops assume of a display that they know nothing about.
constexpr float NominalDotsPerInch = 96;

/// The rest of the first line of a kernel's table that starts with the name.
std::string KernelValue(const char* file, std::string_view name, char separator)
{
    std::ifstream table(file);
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with(name)) {
            // A line "DRIVER=abc" with the separator '=' gives "abc". Only the first separator
            // counts, so later ones stay in the value.
            return std::string(Trim(std::string_view(line).substr(line.find(separator) + 1)));
        }
    }
    // A table that cannot be opened yields no lines and ends here too.
    return {};
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options, Lazy<Screen> screen)
    : _options(options), _screen(screen), _reachable(!options.offline)
{}

std::string DesktopDevice::NewGuid()
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') {
            place = Digits[Random::Index(Digits)];
        } else if (place == 'y') {
            // In a version 4 UUID this digit carries the variant, which leaves 8, 9, a or b.
            place = Digits[Random::Range(8, 12)];
        }
    }
    return guid;
}

std::string DesktopDevice::Language() const
{
    return _options.language;
}

std::string DesktopDevice::CountryCode() const
{
    return _options.countryCode;
}

Hardware DesktopDevice::DescribeHardware() const
{
    // There may be no screen yet, and asking must not depend on one; its sizes are then 0.
    const Screen* screen = _screen.TryGet();
    // The shift comes after the product and turns bytes into megabytes: 4194304 pages of 4096
    // bytes give 16384.
    return {
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .gpuName = KernelValue("/sys/class/drm/card0/device/uevent", "DRIVER", '='),
        .cpuName = KernelValue("/proc/cpuinfo", "model name", ':'),
        .cpuCores = static_cast<int>(std::thread::hardware_concurrency()),
        .cpuMegahertz = static_cast<int>(ParseNumber<double>(KernelValue("/proc/cpuinfo", "cpu MHz", ':')).value_or(0)),
        .screenWidth = screen ? screen->WindowWidth() : 0,
        .screenHeight = screen ? screen->WindowHeight() : 0,
        .dotsPerInch = NominalDotsPerInch,
    };
}

}  // namespace tuckaway
