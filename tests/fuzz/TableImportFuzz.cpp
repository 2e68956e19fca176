// One of the game's tables as a spreadsheet might save it, imported into the one asset that it is part of: either the
// importer names the bad cell, or every number of the asset lies within what play and the save can add to.
#include "engine/data/Yaml.h"
#include "game/Core/NumberRanges.h"
#include "tables/Table.h"
#include "tables/TableImporter.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tuckaway;

/// Each table, and the asset that it is read into.
const std::array<std::pair<std::string, std::string>, 16> Sheets = {{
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

/// A table is cut after its last whole row within this many bytes: a score of rows shows what the importer does with
/// any of them, and the longest tables would take the fuzzer's time.
constexpr std::size_t MostBytes = 1024;

/// The shipped tables, held in memory once.
std::map<fs::path, std::string> Shipped()
{
    std::map<fs::path, std::string> texts;
    for (const auto& [table, asset] : Sheets) {
        texts[table] = ReadFile(fs::path(TUCKAWAY_TABLES) / table);
    }
    return texts;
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
    static const std::map<fs::path, std::string> shipped = Shipped();
    const auto& [table, asset] = Sheets[data[0] % Sheets.size()];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.size() > MostBytes) {
        text = text.substr(0, text.rfind('\n', MostBytes) + 1);
    }
    auto tables = shipped;
    tables[table] = text;
    HoldTablesInMemory(std::move(tables));
    try {
        RequireInRange(ImportAsset({}, asset));
    } catch (const TableError&) {
        // A bad table stops the build with a message that names it: the importer's job.
    }
    return 0;
}
