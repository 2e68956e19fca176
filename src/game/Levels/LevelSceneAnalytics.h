#pragma once

#include "engine/core/Math.h"
#include "game/Core/BoosterType.h"
#include "game/Core/LevelType.h"
#include "platform/AnalyticsParameters.h"

#include <string>

namespace tuckaway {

class AnalyticsService;

/// Reports what the player does in one level, with the time since the last find and the misses so far.
class LevelSceneAnalytics final {
public:
    LevelSceneAnalytics(std::string levelName, LevelType levelType, AnalyticsService& analyticsService);

    void Update();

    void ItemCollect(int itemId, const std::string& hintName, Vec2 coordinates);
    void MissClick(Vec2 coordinates);
    void HintUse(BoosterType boosterType);
    /// Reports once a second at most.
    void ZoomUse();
    /// The models report the end of a level, so this reports nothing.
    void LevelComplete(const std::string& /*levelName*/, bool /*daily*/, int /*rewardCoins*/,
                       const std::string& /*result*/, int /*progress*/, int /*limitTime*/)
    {}

private:
    AnalyticsParameters CommonParameters() const;

    AnalyticsService& _analyticsService;
    std::string _levelName;
    std::string _levelType;
    float _findTime = 0;
    float _zoomTime = 0;
    int _missclicks = 0;
};

}  // namespace tuckaway
