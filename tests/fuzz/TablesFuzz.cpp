// One of the game's tables as a spreadsheet might save it, imported beside the shipped others.
#include "engine/core/Log.h"
#include "support/Folders.h"
#include "tables/TableImporter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::array<std::string, 16> Tables = {
    "buildings.csv",     "daily-rewards.csv",       "daily-rules.csv",      "daily-tasks.csv",
    "diary.csv",         "old-orders.csv",          "orders.csv",           "player-levels.csv",
    "quests.csv",        "room-tasks.csv",          "shop-boosters.csv",    "shop-energy.csv",
    "special-order.csv", "special-order-items.csv", "tournament-rules.csv", "tournament-steps.csv",
};

/// A copy of the shipped tables, made once.
const tuckaway::TemporaryFolder& Folder()
{
    static const tuckaway::TemporaryFolder folder;
    static const bool copied = (fs::copy(TUCKAWAY_TABLES, folder.Path() / "tables"), true);
    static_cast<void>(copied);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const fs::path tables = Folder().Path() / "tables";
    const fs::path table = tables / Tables[data[0] % Tables.size()];
    const fs::path shipped = fs::path(TUCKAWAY_TABLES) / table.filename();
    std::ofstream(table, std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    try {
        tuckaway::ImportTables(tables, Folder().Path() / "imported");
    } catch (const std::exception&) {
        // A bad table stops the build with a message that names it: the importer's job.
    }
    fs::copy_file(shipped, table, fs::copy_options::overwrite_existing);
    return 0;
}
