#pragma once

#include "engine/core/DateTime.h"
#include "engine/data/OrderedSet.h"
#include "game/Core/CharacterId.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelId.h"

#include <memory>
#include <vector>

namespace tuckaway {

class Fields;

/// Where one character stands on their ladder of drive quests.
struct CharacterQuestData {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    /// Counted from 1.
    int Level = 1;
    /// Whether the character has a quest card.
    bool Active = false;
    tuckaway::LevelId LevelId = tuckaway::LevelId::None;
    /// Summed over the quest's attempts.
    int CollectedCount = 0;
    int NeedCount = 0;
    /// The wait before a new quest can be played.
    bool InDelay = false;
    DateTime DelayStartTime;
    /// The wait between two attempts.
    bool InWaitNextTry = false;
    DateTime DelayStartNextTry;
    int LevelTryCount = 0;

    bool IsWaiting() const { return InDelay || InWaitNextTry; }
    bool IsClaimable() const { return CollectedCount >= NeedCount; }

    void Describe(Fields& fields);
};

/// The save block "QuestsData".
struct QuestsData {
    std::vector<std::shared_ptr<CharacterQuestData>> CharactersDatas;
    /// Where the rotation over the locations stands.
    LevelId LastStartedPlace = LevelId::None;
    OrderedSet<LevelId> UsedPlaces;
    /// `Hero` when there is none.
    CharacterId TeaserCharacterId = CharacterId::Hero;
    bool Shown = false;
    bool Bought = false;

    void Describe(Fields& fields);
};

/// The attempt being played. Not saved.
struct QuestData {
    /// The items on the track.
    std::vector<ItemRequest> Requests;
    std::shared_ptr<tuckaway::CharacterQuestData> CharacterQuestData;
};

}  // namespace tuckaway
