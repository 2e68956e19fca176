#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// The places where a rewarded advert is offered.
TUCKAWAY_ENUM(AdsType, Energy, Hint, DailyQuest, DailyQuestAddTime, GamePause, OrderDoubleReward, LevelUpDoubleReward,
              QuestTimeSkip);

}  // namespace tuckaway
