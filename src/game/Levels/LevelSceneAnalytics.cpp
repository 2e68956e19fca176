/*
 * Turns the player's actions into analytics events that share a common set of parameters. Update
 * must run every frame, because both timers grow only there. A find restarts one timer and a
 * reported zoom the other, while the count of misses runs on for the whole level.
 */
#include "game/Levels/LevelSceneAnalytics.h"

#include "engine/core/Clock.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"

#include <stdexcept>

namespace tuckaway {
namespace {

std::string ReportedName(LevelType levelType)
{
    switch (levelType) {
    case LevelType::Order:
        return "common";
    case LevelType::Daily:
        return "daily";
    case LevelType::SpecialOrder:
        return "special_order";
    case LevelType::Quest:
        return "quest";
    }
    // Reached by a value outside the enum. The cases have no default, so a compiler can warn about
    // a new level type without a name.
    throw std::out_of_range("levelType");
}

std::string FormatCoordinates(Vec2 point)
{
    // Adding zero turns "-0" into "0".
    const auto round = [](float value) { return std::nearbyint(static_cast<double>(value) * 10) / 10 + 0.0; };
    // One decimal is kept: (1.26, -2.52) is reported as 1.3/-2.5.
    return fmt::format("{}/{}", round(point.x), round(point.y));
}

}  // namespace

LevelSceneAnalytics::LevelSceneAnalytics(std::string levelName, LevelType levelType, AnalyticsService& analyticsService)
    : _analyticsService(analyticsService), _levelName(std::move(levelName)), _levelType(ReportedName(levelType))
{}

void LevelSceneAnalytics::Update()
{
    _findTime += Clock::DeltaTime();
    _zoomTime += Clock::DeltaTime();
}

void LevelSceneAnalytics::ItemCollect(int itemId, const std::string& hintName, Vec2 coordinates)
{
    _analyticsService.OnLevelEvent("find_item", CommonParameters()
                                                    .Set("item_id", fmt::format("item_{}", itemId))
                                                    .Set("hint_name", hintName)
                                                    .Set("coordinates", FormatCoordinates(coordinates)));
    // Reset after the event is sent, so the event carries the time this find took.
    _findTime = 0;
}

void LevelSceneAnalytics::MissClick(Vec2 coordinates)
{
    // Counted before the event, so the first miss reports 1 and not 0.
    ++_missclicks;
    _analyticsService.OnLevelEvent("missclick", CommonParameters().Set("coordinates", FormatCoordinates(coordinates)));
}

void LevelSceneAnalytics::HintUse(BoosterType boosterType)
{
    // A number without a name in the enum is refused before anything is sent.
    if (!NamesOf(boosterType).Has(static_cast<int>(boosterType))) {
        throw std::out_of_range("boosterType");
    }
    AnalyticsParameters parameters{{"hint_name", ToString(boosterType)}};
    _analyticsService.OnLevelEvent("hint_use", parameters.SetAll(CommonParameters()));
}

void LevelSceneAnalytics::ZoomUse()
{
    // The timer starts at zero with the level, so a zoom in the first second isn't reported
    // either.
    if (_zoomTime >= 1) {
        _analyticsService.OnLevelEvent("zoom_use", CommonParameters());
        _zoomTime = 0;
    }
}

AnalyticsParameters LevelSceneAnalytics::CommonParameters() const
{
    // Whole seconds, cut and not rounded: 12.7 is sent as 12.
    return {{"time", static_cast<int>(_findTime)},
            {"level_name", _levelName},
            {"level_type", _levelType},
            {"missclicks", _missclicks}};
}

}  // namespace tuckaway
