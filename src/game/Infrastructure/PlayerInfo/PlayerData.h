#pragma once

#include "engine/core/DateTime.h"
#include "game/Core/EntranceTargetId.h"
#include "game/Core/LevelId.h"
#include "game/Core/LevelType.h"

namespace tuckaway {

class Fields;

struct BoostersData {
    int HintCount = 0;
    int CompasCount = 0;
    int MagnetCount = 0;

    void Describe(Fields& fields);
    bool operator==(const BoostersData&) const = default;
};

/// The save block "UserData".
struct PlayerData {
    int PlayerLevel = 0;
    /// The level chosen to play. A drive quest's sub-level is -1.
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    int SubLevel = 0;
    tuckaway::LevelType LevelType = tuckaway::LevelType::Order;
    int Coins = 0;
    int Gems = 0;
    float Energy = 0;
    /// Gathered inside the present level.
    int XP = 0;
    /// All the XP ever added.
    int MoneySpend = 0;
    BoostersData Boosters;
    /// Up to when regeneration is accounted for.
    DateTime SaveTime;
    DateTime StartTime;
    /// When energy was last bought with gems, and how often on that day.
    DateTime PriceStartTime;
    int PriceDayCount = 0;
    tuckaway::EntranceTargetId EntranceTargetId = tuckaway::EntranceTargetId::None;
    bool AlternaitiveLocatonGenerationUsed = false;
    int AlternaitiveLocatonGenerationPlayerLevel = 0;

    /// Reads a stock or count that is out of range, such as a negative one, into its range.
    void Describe(Fields& fields);
    bool operator==(const PlayerData&) const = default;
};

/// The save block "SettingsData".
struct SettingsData {
    bool PushNotificatorPopupShown = false;

    void Describe(Fields& fields);
};

}  // namespace tuckaway
