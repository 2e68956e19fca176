// One of the game's tables as a spreadsheet might save it, imported into the one asset that it is part of: either the
// importer names the bad cell, or every number of the asset lies within what play and the save can add to.
#include "engine/data/Yaml.h"
#include "game/Core/NumberRanges.h"
#include "support/Folders.h"
#include "tables/Table.h"
#include "tables/TableImporter.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tuckaway;

/// Each table, and the asset that it is read into.
const std::array<std::pair<std::string, std::string>, 16> Tables = {{
    {"buildings.csv", "BuildingsConfig"},
    {"daily-rewards.csv", "DailyQuestConfig"},
    {"daily-rules.csv", "DailyQuestConfig"},
    {"daily-tasks.csv", "DailyQuestConfig"},
    {"diary.csv", "DiaryConfig"},
    {"old-orders.csv", "OldOrderConfig"},
    {"orders.csv", "OrdersConfig"},
    {"player-levels.csv", "PlayerConfigTown"},
    {"quests.csv", "QuestsConfig"},
    {"room-tasks.csv", "TasksConfig"},
    {"shop-boosters.csv", "ShopConfig"},
    {"shop-energy.csv", "ShopConfig"},
    {"special-order.csv", "SpecialOrderConfig"},
    {"special-order-items.csv", "SpecialOrderConfig"},
    {"tournament-rules.csv", "TournamentsConfig"},
    {"tournament-steps.csv", "TournamentsConfig"},
}};

/// A copy of the shipped tables, made once, and their texts, to put back after each input.
struct Shipped {
    Shipped()
    {
        fs::copy(TUCKAWAY_TABLES, folder.Path() / "tables");
        for (const auto& [table, asset] : Tables) {
            texts[table] = ReadFile(fs::path(TUCKAWAY_TABLES) / table);
        }
    }

    fs::path Tables() const { return folder.Path() / "tables"; }

    TemporaryFolder folder;
    std::map<std::string, std::string> texts;
};

void Write(const fs::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// -1 stands for "the cap" in a few columns.
void RequireInRange(const Value& value)
{
    if (value.IsNumber() && !(value.AsReal() >= -1 && value.AsReal() <= LargestSavedCount)) {
        throw std::logic_error(fmt::format("the importer let {} through", value.AsReal()));
    }
    for (const Value& item : value.Items()) {
        RequireInRange(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    static const Shipped shipped;
    const auto& [table, asset] = Tables[data[0] % Tables.size()];
    Write(shipped.Tables() / table, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        RequireInRange(ImportAsset(shipped.Tables(), asset));
    } catch (const TableError&) {
        // A bad table stops the build with a message that names it: the importer's job.
    }
    Write(shipped.Tables() / table, shipped.texts.at(table));
    return 0;
}
