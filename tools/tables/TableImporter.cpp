/*
 * Builds the game's config assets from CSV tables and writes each as a JSON file. The table of
 * importers at the end pairs an asset's name with a function that reads its tables through
 * TableRow, fills a config and turns it into a Value. Rules for one cell are limits passed to the
 * row; rules between rows compare a row with the records gathered so far, so the order of rows in
 * a file matters for many tables. The first broken rule throws. ImportAsset makes one asset
 * without writing it, while ImportTables makes all of them and then writes.
 */
#include "tables/TableImporter.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/OldOrderConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/QuestsConfig.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TasksConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "tables/Table.h"

#include <fstream>

namespace tuckaway {
namespace {

using Path = std::filesystem::path;

constexpr int ItemsOfAResident = 6;
constexpr int SubLevels = 3;
// The daily tasks must fill 31 days, so that no month runs out of them, while the reward
// milestones stop at day 28, which every month reaches.
constexpr int LongestMonth = 31;
constexpr int ShortestMonth = 28;

/// The top of the range that the same number has when it comes as a remote value.
int Most(std::string_view remoteKey)
{
    return static_cast<int>(RangeOf(remoteKey).most);
}

// Hero and Mayor are members of CharacterId, so Member alone would let them through. The diary
// calls Member directly and does accept them.
CharacterId Resident(const TableRow& row)
{
    const auto character = row.Member<CharacterId>("Character");
    row.Require(character != CharacterId::Hero && character != CharacterId::Mayor, "Character", "must be a resident");
    return character;
}

// A name has to pass twice: it must be a member of CollectableItemType, and its kind must have its
// own look.
int KindNamed(const TableRow& row, const std::string& column, std::string_view name)
{
    const int kind = row.ValueOf(column, name, NamesOf(CollectableItemType{}));
    row.Require(HasLookOfItsOwn(kind), column, fmt::format("{} has no look of its own", name));
    return kind;
}

/// The record that gathers this character's rows.
template <class Record>
Record& RecordOf(std::vector<Record>& records, CharacterId character)
{
    // A character's rows need not stand together, and records keep the order in which characters
    // first appear. The reference may dangle once another record is added to the vector, so
    // callers use it for the current row and then fetch it anew.
    const auto found = std::ranges::find(records, character, &Record::CharacterId);
    return found != records.end() ? *found : records.emplace_back(Record{.CharacterId = character});
}

/// The cell of a column that has to grow from row to row, from 1 on.
template <class Record>
int Ascending(const TableRow& row, const std::string& column, const std::vector<Record>& before, int Record::* field)
{
    // Gaps are allowed but repeats are not: after 4, both 5 and 9 pass, while 4 fails with "must
    // be 5 or more". The first row may start at any number from 1.
    return row.Int(column, before.empty() ? 1 : before.back().*field + 1);
}

/// The cell of a column that counts its rows without a gap.
template <class Record>
int Counting(const TableRow& row, const std::string& column, const std::vector<Record>& before, int first)
{
    // With `first` 1 and three rows before, only 4 passes. A row left out, doubled or moved is
    // thus caught at the first number that is off.
    const int expected = first + static_cast<int>(before.size());
    return row.Int(column, expected, expected);
}

// Serves both the current and the old orders, which share their columns and rules. Ids may come in
// any order, as each is compared with all earlier ones.
std::vector<OrderConfig> ReadOrders(const Path& file)
{
    std::vector<std::string> columns{"Id", "Level", "Unique", "Character", "Coins", "Location", "SubLocation"};
    const auto itemColumn = [](int item) { return fmt::format("Item{}", item); };
    for (int item = 1; item <= ItemsOfAResident; ++item) {
        columns.push_back(itemColumn(item));
    }

    std::vector<OrderConfig> orders;
    for (const TableRow& row : ReadTable(file, columns)) {
        OrderConfig order{
            .Id = row.Int("Id", 1),
            .LevelRequired = row.Int("Level", 0),
            .Unique = row.Flag("Unique"),
            .CharacterId = Resident(row),
            .RewardsCoins = row.Int("Coins", 1),
            .LocationId = row.MemberOrZero<LevelId>("Location"),
            .SubLocationId = row.IsBlank("SubLocation") ? 0 : row.Int("SubLocation", 0, SubLevels),
        };
        row.Require(!FindFirst(orders, &OrderConfig::Id, order.Id), "Id", "another order has this id");
        for (int item = 1; item <= ItemsOfAResident; ++item) {
            // The column's number is the item's number, and a blank cell means that the order does
            // not ask for it. With 3 in Item2 and the rest blank, the order gets a single request,
            // for item 2 and a count of 3.
            if (!row.IsBlank(itemColumn(item))) {
                order.Requests.push_back(
                    {order.CharacterId, item, row.Int(itemColumn(item), 1, Most("specorder_items"))});
            }
        }
        // No single cell is at fault when all six are blank, so the error names the first.
        row.Require(!order.Requests.empty(), itemColumn(1), "the order asks for nothing");
        orders.push_back(std::move(order));
    }
    return orders;
}

PlayerConfigTown ImportPlayerLevels(const Path& tables)
{
    std::vector<PlayerXPLevelTown> levels;
    for (const TableRow& row : ReadTable(tables / "player-levels.csv",
                                         {"Level", "Spend", "OrdersQueueLength", "Character", "Energy", "Crystals",
                                          "Lamp", "Compass", "Magnet", "OpenLocation", "OpenSubLocation"})) {
        // Levels count from 0, so a level is also its index in the vector. Only the first may have
        // a Spend of 0. OpenSubLocation is read just when OpenLocation is filled in, and must then
        // be 1 to 3; otherwise it becomes 0 whatever its cell holds.
        const PlayerXPLevelTown level{
            .Level = Counting(row, "Level", levels, 0),
            .Spend = row.Int("Spend", levels.empty() ? 0 : 1),
            .OrdersQueueLength = row.Int("OrdersQueueLength", 1),
            .CharacterId = row.IsBlank("Character") ? 0 : static_cast<int>(Resident(row)),
            .Energy = row.Int("Energy", -1),
            .Crystals = row.Int("Crystals", 0),
            .Lamp = row.Int("Lamp", 0),
            .Compass = row.Int("Compass", 0),
            .Magnet = row.Int("Magnet", 0),
            .OpenLocation = row.MemberOrZero<LevelId>("OpenLocation"),
            .OpenSubLocation = row.IsBlank("OpenLocation") ? 0 : row.Int("OpenSubLocation", 1, SubLevels),
        };
        // Many levels bring nobody and share the 0, so 0 is left out of the search; a resident may
        // stand at one level only.
        row.Require(level.CharacterId == 0 || !FindFirst(levels, &PlayerXPLevelTown::CharacterId, level.CharacterId),
                    "Character", "has already moved in");
        levels.push_back(level);
    }
    return PlayerConfigTown(std::move(levels));
}

BuildingsConfig ImportBuildings(const Path& tables)
{
    std::vector<BuildingConfig> buildings;
    for (const TableRow& row : ReadTable(tables / "buildings.csv", {"Character", "Part", "Cost", "Name"})) {
        // Part numbers grow within one resident's list, so each resident starts afresh and the
        // rows of several may be mixed.
        auto& parts = RecordOf(buildings, Resident(row)).Parts;
        parts.push_back({Ascending(row, "Part", parts, &BuildingPart::Id), row.Int("Cost", 1), row.Text("Name")});
    }
    return BuildingsConfig(std::move(buildings));
}

ShopConfig ImportShop(const Path& tables)
{
    using enum BoosterType;
    // The place of a pack in the table decides which booster it must hold, for the first six rows.
    // The fourth row, for one, must be Compas. Rows after the sixth may hold any booster.
    constexpr std::array packsOfRemoteKeys{Hint, Hint, Compas, Compas, Magnet, Magnet};
    constexpr const char* packOrder = "the table starts with two packs each of Hint, Compas and Magnet";

    std::vector<ShopBoosterItem> packs;
    const auto packRows = ReadTable(tables / "shop-boosters.csv", {"ItemId", "Booster", "Count", "Price"});
    for (const TableRow& row : packRows) {
        const auto booster = row.Member<BoosterType>("Booster");
        // The size is tested first, which keeps the index inside the array from the seventh row
        // on.
        row.Require(packs.size() >= packsOfRemoteKeys.size() || booster == packsOfRemoteKeys[packs.size()], "Booster",
                    packOrder);
        packs.push_back({row.Text("ItemId"), booster, static_cast<float>(row.Int("Price", 0)), row.Int("Count", 1)});
    }
    // The loop can't notice a table that stops early: four correct rows pass it. This check
    // catches them and points at the last row.
    packRows.back().Require(packs.size() >= packsOfRemoteKeys.size(), "Booster", packOrder);

    std::vector<ShopEnergyItem> offers;
    for (const TableRow& row : ReadTable(tables / "shop-energy.csv", {"ItemId", "Count", "Price"})) {
        offers.push_back({row.Text("ItemId"), static_cast<float>(row.Int("Price", 0)), row.Int("Count", 0)});
    }
    return {std::move(packs), std::move(offers)};
}

DailyQuestConfig ImportDailyQuests(const Path& tables)
{
    std::vector<DailyQuestRewards> milestones;
    for (const TableRow& row : ReadTable(tables / "daily-rewards.csv", {"Days", "Reward", "Count"})) {
        // The day before is the lower limit, so days may repeat but not fall. That is what lets
        // the code below compare with the last milestone alone.
        const int days = row.Int("Days", milestones.empty() ? 1 : milestones.back().DayId, ShortestMonth);
        // Rows of one day share a milestone: days 7, 7 and 14 make two milestones, the first with
        // two rewards.
        if (milestones.empty() || milestones.back().DayId != days) {
            milestones.push_back({.DayId = days});
        }
        milestones.back().Rewards.push_back({row.Member<CurrencyDataType>("Reward"), row.Int("Count", 1)});
    }

    std::vector<DailyTask> tasks;
    const auto taskRows = ReadTable(tables / "daily-tasks.csv", {"Day", "Kind", "Count", "Seconds", "Name"});
    for (const TableRow& row : taskRows) {
        tasks.push_back({Counting(row, "Day", tasks, 1), KindNamed(row, "Kind", row.Text("Kind")), row.Int("Count", 1),
                         row.Text("Name"), row.Int("Seconds", 1)});
    }
    // Counting has made each task's day equal to its place, so 31 tasks mean that days 1 to 31 are
    // all there, once each.
    taskRows.back().Require(tasks.size() == LongestMonth, "Day", "the last day must be 31");

    const TableRow rules =
        ReadSingleRow(tables / "daily-rules.csv", {"StartLevel", "EnergyCost", "SearchTimes", "ItemsCount"});
    return {std::move(milestones),       std::move(tasks),           rules.Ints("SearchTimes", 1),
            rules.Ints("ItemsCount", 1), rules.Int("EnergyCost", 0), rules.Int("StartLevel", 0)};
}

DiaryConfig ImportDiary(const Path& tables)
{
    std::vector<DiaryCharacterConfig> characters;
    for (const TableRow& row : ReadTable(tables / "diary.csv", {"Character", "Orders", "Reward", "Count"})) {
        // Any character may have diary rewards, Hero and Mayor included, unlike in the tables that
        // call Resident. Orders must grow within each character's own rewards.
        auto& rewards = RecordOf(characters, row.Member<CharacterId>("Character")).Rewards;
        rewards.push_back({Ascending(row, "Orders", rewards, &DiaryCharacterRewardConfig::OrdersCount),
                           row.Member<CurrencyDataType>("Reward"), row.Int("Count", 1)});
    }
    return DiaryConfig(std::move(characters));
}

QuestsConfig ImportQuests(const Path& tables)
{
    std::vector<QuestConfig> ladders;
    for (const TableRow& row : ReadTable(tables / "quests.csv", {"Character", "Level", "Items", "Reward", "Count"})) {
        auto& quests = RecordOf(ladders, Resident(row)).Rewards;
        // Level counts from 1 for each resident apart, because only that resident's own quests are
        // counted.
        quests.push_back({Counting(row, "Level", quests, 1), row.Int("Items", 1),
                          row.Member<CurrencyDataType>("Reward"), row.Int("Count", 1)});
    }
    return QuestsConfig(std::move(ladders));
}

TournamentsConfig ImportTournaments(const Path& tables)
{
    const TableRow rules =
        ReadSingleRow(tables / "tournament-rules.csv",
                      {"MinLevel", "StartHours", "LengthHours", "NextHours", "MinItems", "MaxItems", "Kinds"});
    // MinItems is read again as the lower limit of MaxItems, so the range can't be upside down:
    // with a minimum of 3, a maximum of 2 fails with "must be 3 or more". The upper limits are
    // those of the matching remote values.
    TournamentConfig config{
        .StartHours = rules.Int("StartHours", 0, Most("tournament_start_hours")),
        .MinLevel = rules.Int("MinLevel", 0),
        .MinItems = rules.Int("MinItems", 0, Most("tournament_items_on_order_min")),
        .MaxItems = rules.Int("MaxItems", rules.Int("MinItems", 0), Most("tournament_items_on_order_max")),
        .LengthHours = rules.Int("LengthHours", 1, Most("tournament_length_hours")),
        .NexthHours = rules.Int("NextHours", 0, Most("tournament_next_hours")),
    };
    // Spaces around the semicolons are trimmed, and each name is checked by itself, so an error
    // quotes the one bad name and not the whole list.
    for (const std::string& name : Split(rules.Text("Kinds"), ';')) {
        config.ItemIds.push_back(KindNamed(rules, "Kinds", Trim(name)));
    }
    for (const TableRow& row :
         ReadTable(tables / "tournament-steps.csv", {"Items", "Reward", "Count", "PremiumReward", "PremiumCount"})) {
        // Both rewards are compulsory: a blank Reward or PremiumReward throws, and each count must
        // be at least 1.
        config.RewardConfigs.push_back({row.Member<CurrencyDataType>("Reward"), row.Int("Count", 1),
                                        row.Member<CurrencyDataType>("PremiumReward"), row.Int("PremiumCount", 1),
                                        row.Int("Items", 1)});
    }
    return TournamentsConfig(std::move(config));
}

SpecialOrderConfig ImportSpecialOrder(const Path& tables)
{
    const TableRow rules =
        ReadSingleRow(tables / "special-order.csv",
                      {"FirstAfterOrders", "Items", "MinReward", "MaxReward", "MinNextOrders", "MaxNextOrders",
                       "UseMaxLocation", "StartOnNewDay", "HideOnNewDay", "DoubleReward"});
    // As with the tournaments, each minimum is the lower limit of its maximum, for the reward and
    // for the orders in between; equal values pass and give a fixed number.
    const SpecialOrderDataConfig config{
        .FirsStartAfterOrders = rules.Int("FirstAfterOrders", 1),
        .ItemsCount = rules.Int("Items", 1, Most("specorder_items")),
        .UseMaxLocation = rules.Flag("UseMaxLocation"),
        .MinReward = rules.Int("MinReward", 0),
        .MaxReward = rules.Int("MaxReward", rules.Int("MinReward", 0)),
        .MinNextOrdersCount = rules.Int("MinNextOrders", 0),
        .MaxNextOrdersCount = rules.Int("MaxNextOrders", rules.Int("MinNextOrders", 0)),
        .StartOnNewDay = rules.Flag("StartOnNewDay"),
        .HideOnNewtDay = rules.Flag("HideOnNewDay"),
        .GiveDoubleReward = rules.Flag("DoubleReward"),
    };
    std::vector<AuthoredSprite> sprites;
    for (const TableRow& row : ReadTable(tables / "special-order-items.csv", {"Sprite"})) {
        // The table gives nothing but the name; the other members of the sprite keep their
        // defaults.
        sprites.emplace_back().authoredName = row.Text("Sprite");
    }
    return {config, std::move(sprites)};
}

TasksConfig ImportRoomTasks(const Path& tables)
{
    std::vector<RoomTask> tasks;
    for (const TableRow& row : ReadTable(tables / "room-tasks.csv", {"Id", "Set", "Room", "Coins", "Parents"})) {
        // The values go in by position, and their order is not that of the columns: Room comes
        // last. A blank Parents cell stands for no parents and has to be caught here, since Ints
        // throws on it.
        tasks.push_back({Ascending(row, "Id", tasks, &RoomTask::Id), row.Int("Set", 0), row.Int("Coins", 0),
                         row.IsBlank("Parents") ? std::vector<int>() : row.Ints("Parents", 1), row.Int("Room", 0)});
    }
    return TasksConfig(std::move(tasks));
}

// Each name serves both as the key for ImportAsset and as the name of the JSON file, so renaming
// one changes the output. ImportTables follows this order, which decides whose error shows first
// when several tables are bad. An asset that has no entry here is not made.
const std::pair<std::string_view, Value (*)(const Path&)> Importers[] = {
    {"OrdersConfig", [](const Path& tables) { return ToValue(OrdersConfig(ReadOrders(tables / "orders.csv"))); }},
    {"OldOrderConfig",
     [](const Path& tables) { return ToValue(OldOrderConfig(ReadOrders(tables / "old-orders.csv"))); }},
    {"PlayerConfigTown", [](const Path& tables) { return ToValue(ImportPlayerLevels(tables)); }},
    {"BuildingsConfig", [](const Path& tables) { return ToValue(ImportBuildings(tables)); }},
    {"ShopConfig", [](const Path& tables) { return ToValue(ImportShop(tables)); }},
    {"DailyQuestConfig", [](const Path& tables) { return ToValue(ImportDailyQuests(tables)); }},
    {"DiaryConfig", [](const Path& tables) { return ToValue(ImportDiary(tables)); }},
    {"QuestsConfig", [](const Path& tables) { return ToValue(ImportQuests(tables)); }},
    {"TournamentsConfig", [](const Path& tables) { return ToValue(ImportTournaments(tables)); }},
    {"SpecialOrderConfig", [](const Path& tables) { return ToValue(ImportSpecialOrder(tables)); }},
    {"TasksConfig", [](const Path& tables) { return ToValue(ImportRoomTasks(tables)); }},
};

}  // namespace

// Reads only the tables of the asset asked for and leaves the disk unwritten. An unknown name
// throws std::out_of_range, and a bad table a TableError.
Value ImportAsset(const Path& tables, std::string_view asset)
{
    const auto* importer =
        std::ranges::find(Importers, asset, &std::pair<std::string_view, Value (*)(const Path&)>::first);
    if (importer == std::end(Importers)) {
        throw std::out_of_range("no asset is made of tables by the name " + std::string(asset));
    }
    return importer->second(tables);
}

void ImportTables(const Path& tables, const Path& output)
{
    // Every asset is made before the first is written, so that a bad table leaves nothing behind.
    std::vector<std::pair<std::string_view, Value>> assets;
    for (const auto& [name, import] : Importers) {
        assets.emplace_back(name, import(tables));
    }

    // Comes after all imports, so a bad table doesn't even leave an empty folder.
    std::filesystem::create_directories(output);
    for (const auto& [name, asset] : assets) {
        const Path file = output / (std::string(name) + ".json");
        // std::endl flushes before the stream is tested, so a full disk shows up here; left to the
        // destructor, the failed write would pass unseen. Files written before the failing one
        // stay.
        if (!(std::ofstream(file) << WriteJson(asset) << std::endl)) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

}  // namespace tuckaway
