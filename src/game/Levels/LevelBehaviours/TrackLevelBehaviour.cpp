/*
 * Plays a drive on top of the quest model, which holds the requests and decides when the quest is
 * done. AddCounter passes finds to it and raises OnNeedComplete on the last one; Update turns
 * popups opening and closing into pause and play events.
 */
#include "game/Levels/LevelBehaviours/TrackLevelBehaviour.h"

#include "engine/core/Log.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/UI/GameUI.h"

#include <algorithm>

namespace tuckaway {

TrackLevelBehaviour::TrackLevelBehaviour(GameUI& gameUI, QuestsModel& questsModel)
    : _questsModel(questsModel), _gameUI(gameUI), _characterId(questsModel.CurrentQuestCharacterId())
{
    Log::Info("ORDER  START");
}

std::vector<ItemRequest> TrackLevelBehaviour::GetItemRequests() const
{
    const auto requests = _questsModel.CurrentQuestRequests();
    // An attempt that is settled has no requests, and an empty list stands for that.
    return requests ? *requests : std::vector<ItemRequest>{};
}

void TrackLevelBehaviour::AddCounter(int itemId)
{
    const auto requests = _questsModel.CurrentQuestRequests();
    if (!requests) {
        return;
    }
    const auto request = std::ranges::find(*requests, itemId, &ItemRequest::ItemId);
    if (request == requests->end()) {
        return;
    }
    // Changes the model's own list, so the sum sent to the panel below includes this find.
    ++request->CollectCount;
    const bool done = _questsModel.AddCounter();
    _gameUI.UpdateGamePanelCounters(*request, CountCollected(*requests));
    // Raised last, when the panel already has the final count.
    if (done) {
        OnNeedComplete.Raise();
    }
}

void TrackLevelBehaviour::Update(bool /*uiIsActive*/, bool popupsActive)
{
    // The flag is true while nothing interrupts the play, hence the negation. Events are raised on
    // a change only: true, false, false, true gives one pause and one play.
    const bool interrupted = !popupsActive;
    if (_active && interrupted != _inDrivePause) {
        _inDrivePause = interrupted;
        (interrupted ? OnNeedPause : OnNeedPlay).Raise();
    }
}

void TrackLevelBehaviour::Complete(bool cheat)
{
    if (cheat) {
        _questsModel.CheatAddCounters();
        // The mode stays active here, and no result is shown.
        return;
    }
    _active = false;
    // The counts are read for the panel before the model is asked to check the quest.
    _gameUI.ShowDriveQuestsRewardsPanel(_questsModel.CurrentQuestNeedCount(), _questsModel.CurrentQuestCollectCount(),
                                        _characterId);
    _questsModel.CheckCurrentQuest(false);
}

}  // namespace tuckaway
