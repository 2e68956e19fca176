// One block of the save as anything may have left it, under each of the store's keys: the game starts on it, plays an
// order and saves.
#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/SaveKeys.h"
#include "support/FastForward.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const tuckaway::TemporaryFolder folder;
    {
        const tuckaway::FolderLock lock(folder.Path());
        tuckaway::PreferenceStore store(lock);
        store.SetString(tuckaway::SaveKeys[data[0] % tuckaway::SaveKeys.size()],
                        std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    tuckaway::Options options;
    options.dataDir = folder.Path();
    tuckaway::VirtualTime time;
    const tuckaway::Log::Capture log;  // A block that cannot be used is logged, and the game goes on without it.
    tuckaway::FastForward(options, time, [](tuckaway::ModelPlayer& player) { player.PlayOrders(1); });
    return 0;
}
