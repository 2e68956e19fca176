/*
 * Hands one State out to the four lobby buttons and relays their clicks upwards as separate
 * events. It keeps no state itself and checks nothing on a press, so locks and unlock rules are up
 * to the listener.
 */
#include "game/UI/Popups/HUD/HudLobby.h"

#include "engine/scene/Authoring.h"
#include "game/UI/Popups/HUD/DailyQuestButton.h"
#include "game/UI/Popups/HUD/DiaryButton.h"
#include "game/UI/Popups/HUD/QuestsButton.h"
#include "game/UI/Popups/HUD/TournamentsButton.h"

namespace tuckaway {

void HudLobby::Describe(Fields& fields)
{
    fields("_diaryButton", _diaryButton);
    fields("_dailyQuestButton", _dailyQuestButton);
    fields("_tournamentsButton", _tournamentsButton);
    fields("_questsButton", _questsButton);
}

void HudLobby::Init(const State& state)
{
    // The diary button is always shown, and its mark also decides whether the arrow may appear.
    _diaryButton->Init(true, state.diaryMark);
    _dailyQuestButton->Init(state.showDaily, state.dailyUnlocked);
    _tournamentsButton->Init(state.showTournaments);
    _questsButton->Init(state.showQuests, state.questsUnlocked);
}

void HudLobby::SetDiaryMark(bool mark)
{
    // This changes the mark alone; the arrow stays as Init or a press left it.
    _diaryButton->OnModelChanged(mark);
}

void HudLobby::OnCreated()
{
    _diaryButton->OnButtonClick.Forward(this, OnDiaryClick);
    _dailyQuestButton->OnButtonClick.Forward(this, OnDailyClick);
    _tournamentsButton->OnButtonClick.Forward(this, OnTournamentsClick);
    _questsButton->OnButtonClick.Forward(this, OnQuestsClick);
}

TUCKAWAY_COMPONENT(HudLobby);

}  // namespace tuckaway
