#pragma once

#include "engine/scene/Component.h"
#include "game/Core/LevelId.h"

namespace tuckaway {

/// Where a location's mark stands on the map of the drive quests.
class DriveQuestsPanelLocationPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    tuckaway::LevelId LevelId() const { return _level; }
    Vec2 Position() const { return GetNode().Position(); }

private:
    tuckaway::LevelId _level = tuckaway::LevelId::None;
};

}  // namespace tuckaway
