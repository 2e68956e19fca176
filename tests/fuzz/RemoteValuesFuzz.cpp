// Whatever a configuration server answers: the game starts on it and plays an order.
#include "engine/core/Log.h"
#include "support/FastForward.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tuckaway::TemporaryFolder folder;
    tuckaway::Options options;
    options.dataDir = folder.Path() / "data";
    options.remoteConfig =
        "file://" + folder.Write("values.json", std::string_view(reinterpret_cast<const char*>(data), size)).string();
    tuckaway::VirtualTime time;
    const tuckaway::Log::Capture log;  // An unusable value is logged, and the asset's own is kept.
    try {
        tuckaway::FastForward(options, time, [](tuckaway::ModelPlayer& player) { player.PlayOrders(1); });
    } catch (const std::runtime_error&) {
        // Values that leave no order to be had, such as no energy at all, are the server's mistake, not a fault.
    }
    return 0;
}
