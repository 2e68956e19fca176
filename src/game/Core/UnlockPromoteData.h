#pragma once

#include "game/Core/CharacterId.h"
#include "game/Core/LevelId.h"

#include <string>

namespace tuckaway {

/// What a new player level brings to the town.
struct UnlockPromoteData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    std::string Feature = "none";
};

}  // namespace tuckaway
