#pragma once

#include "engine/core/Task.h"
#include "game/UI/Popups/GamePanel/Tasks/TaskPanelBase.h"

namespace tuckaway {

class CharactersCard;
class QuestsModel;
class Slider;

/// A drive: who is riding along, and the gift that the finds go into. It reads its numbers from the current quest.
class DriveQuestsTaskPanel final : public TaskPanelBase {
public:
    DriveQuestsTaskPanel(GameConfiguration& gameConfig, LevelsConfig& levelsConfig, QuestsModel& questsModel,
                         PlayerInfo& playerInfo);

    void Describe(Fields& fields) override;

    void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) override;
    void CounterUpdated(const ItemRequest*, float) override { CountOnLanding(); }
    Node& GetTaskTransform(int) override { return *_giftPoint; }

private:
    Task<> CountOnLanding();
    void ShowFound();

    const QuestsModel& _questsModel;
    Ref<Slider> _counterSlider;
    Ref<CharactersCard> _charactersCard;
    Ref<Text> _characterlevelTxt;
    Ref<Node> _giftPoint;
};

}  // namespace tuckaway
