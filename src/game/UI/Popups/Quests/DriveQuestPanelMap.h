#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"
#include "game/Core/LevelId.h"

namespace tuckaway {

class DriveQuestMapCharacterMark;
class DriveQuestsPanelLocationPoint;
class Screen;

/// The map of the locations, with a character's mark on each one that has a drive quest.
class DriveQuestPanelMap final : public Component {
public:
    explicit DriveQuestPanelMap(Screen& screen) : _screen(screen) {}

    void Describe(Fields& fields) override;

    void SetScale(float scale) { _scale = scale; }
    /// Scales it to its share of the screen.
    void Init();
    /// A quest gets no mark when its location has no point, or when the marks have run out.
    void Show(const std::vector<std::pair<CharacterId, LevelId>>& quests);

    Event<CharacterId> OnMarkClick;

private:
    void OnCreated() override;

    const Screen& _screen;
    std::vector<Ref<DriveQuestsPanelLocationPoint>> _points;
    std::vector<Ref<DriveQuestMapCharacterMark>> _marks;
    float _scale = 1;
};

}  // namespace tuckaway
