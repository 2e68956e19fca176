#pragma once

#include "engine/core/Enum.h"
#include "game/Core/CharacterId.h"
#include "game/Core/FeatureType.h"

namespace tuckaway {

TUCKAWAY_ENUM(BuildingState, Locked, CanUpgrade, NeedMoney, Full);

/// How a character's building stands right now.
struct BuildingData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// The id of the last part bought, or 0.
    int StadyId = 0;
    /// The player's coins over `Cost`, so it may be above 1. It is 1 when locked or full.
    float Progress = 1;
    BuildingState State = BuildingState::Locked;
    /// Of the next part; 0 when locked or full.
    int Cost = 0;
};

/// How a feature's building stands right now. That of the tournaments is `Full` while one runs, and is never bought.
struct BuildingFeatureData {
    tuckaway::FeatureType FeatureType = tuckaway::FeatureType::None;
    float Progress = 1;
    BuildingState State = BuildingState::Locked;
    int Cost = 0;
    int UnlockLevel = 0;
};

TUCKAWAY_ENUM(BuildingUpgradeResultState, Error, Complete, NoMoney);

struct BuildingUpgradeResult {
    BuildingUpgradeResultState UpgradeResultState = BuildingUpgradeResultState::Error;
    /// The id of the part bought; 0 for a feature.
    int Stage = 0;
    /// The price paid. For a feature it is given even when the purchase was refused.
    int Coins = 0;
    /// Whether the purchase raised the player's level.
    bool NewLevel = false;
};

}  // namespace tuckaway
