/*
 * Fits the map to the screen and lends its fixed set of marks to the quests, each placed at the
 * point of its location. SetScale has to come before Init, which reads the scale once.
 */
#include "game/UI/Popups/Quests/DriveQuestPanelMap.h"

#include "engine/render/Screen.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Popups/Quests/DriveQuestMapCharacterMark.h"
#include "game/UI/Popups/Quests/DriveQuestsPanelLocationPoint.h"

namespace tuckaway {

namespace {

constexpr float ShareOfScreenHeight = 0.48f;
constexpr float RoomAbove = 120;

}  // namespace

void DriveQuestPanelMap::Describe(Fields& fields)
{
    fields("_points", _points);
    fields("_marks", _marks);
}

void DriveQuestPanelMap::Init()
{
    const Vec2 room{_screen.Width(), _screen.Height() * ShareOfScreenHeight - RoomAbove};
    const Vec2 size = GetNode().Get<RectTransform>().Size() * _scale;
    // The axes are scaled apart. On a 1000 by 2000 screen the room is 1000 by 840, so a 500 by 420
    // map at scale 1 gets 2 and 2.
    GetNode().SetLocalScale({room.x / size.x, room.y / size.y});
}

void DriveQuestPanelMap::Show(const std::vector<std::pair<CharacterId, LevelId>>& quests)
{
    for (const auto& mark : _marks) {
        mark->Init(false, CharacterId::Hero, {});
    }
    auto mark = _marks.begin();
    for (const auto& [character, location] : quests) {
        const auto point = std::ranges::find(_points, location, [](const auto& each) { return each->LevelId(); });
        // A mark is used up only when a point was found.
        if (point != _points.end() && mark != _marks.end()) {
            (*mark++)->Init(true, character, (*point)->Position());
        }
    }
}

void DriveQuestPanelMap::OnCreated()
{
    for (const auto& mark : _marks) {
        mark->OnClick.Forward(this, OnMarkClick);
    }
}

TUCKAWAY_COMPONENT(DriveQuestPanelMap);

}  // namespace tuckaway
