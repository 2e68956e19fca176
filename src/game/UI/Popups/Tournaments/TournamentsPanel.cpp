/*
 * Hosts the four tournament pages in one popup and decides which of them is seen. `Show` hides
 * them all, picks one from the model's state and opens the popup a frame later. The pages know
 * nothing of each other: they raise events, and `OnCreated` wires these to page changes, to the
 * claim or to the popup's own close events. Claiming runs from the finish page to the model and
 * back with the rewards.
 */
#include "game/UI/Popups/Tournaments/TournamentsPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Popups/Tournaments/TournamentPanelFinish.h"
#include "game/UI/Popups/Tournaments/TournamentPanelInfo.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelRewardCard.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelRewards.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelStart.h"

namespace tuckaway {

TournamentsPanel::TournamentsPanel(IPopupAnimatable& popupAnimatable, TournamentsModel& tournamentsModel,
                                   CollectableItemsConfig& collectableItemsConfig, TournamentsConfig& tournamentsConfig,
                                   Pool<TournamentsPanelRewardCard>& pool, GameConfiguration& gameConfig)
    : PopupPanel(popupAnimatable), _tournamentsModel(tournamentsModel), _collectableItemsConfig(collectableItemsConfig),
      _tournamentsConfig(tournamentsConfig), _pool(pool), _gameConfig(gameConfig)
{}

void TournamentsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_tournamentsPanelStart", _tournamentsPanelStart);
    fields("_tournamentsPanelRewards", _tournamentsPanelRewards);
    fields("_tournamentPanelInfo", _tournamentPanelInfo);
    fields("_tournamentPanelFinish", _tournamentPanelFinish);
    fields("_cheatPanel", _cheatPanel);
    fields("_cheatPanelAddCountBtn", _cheatPanelAddCountBtn);
    fields("_cheatPanelAddCount10Btn", _cheatPanelAddCount10Btn);
    fields("_cheatPanelAddCount100Btn", _cheatPanelAddCount100Btn);
    fields("_cheatPanelAddDayBtn", _cheatPanelAddDayBtn);
}

void TournamentsPanel::Show()
{
    HidePanels();
    Log::Info("SHOW TOURN");
    ChoosePage();
    // Not awaited, so this method returns before the popup's base `Show` has run; the page is
    // already chosen by then.
    ShowNextFrame();
}

void TournamentsPanel::ShowTournamentsPanelReward()
{
    HidePanels();
    // Also the way back from the rules, so the header is refreshed and the chain scrolled again on
    // each return.
    _tournamentsPanelRewards->Show();
}

void TournamentsPanel::HidePanels()
{
    _tournamentsPanelStart->Hide();
    _tournamentsPanelRewards->Hide();
    _tournamentPanelFinish->Hide();
    _tournamentPanelInfo->Hide();
}

void TournamentsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _tournamentsPanelStart->OnPlayClick.Forward(this, OnCloseAfterStart);
    _tournamentsPanelRewards->NeedShowInfo.Subscribe(this, &TournamentsPanel::ShowInfo);
    _tournamentsPanelRewards->OnCloseClick.Forward(this, OnCloseClick);
    _tournamentPanelInfo->OnOk.Subscribe(this, &TournamentsPanel::ShowTournamentsPanelReward);
    _tournamentPanelFinish->OnClaim.Subscribe(this, &TournamentsPanel::ClaimFinishRewards);
    _tournamentPanelFinish->OnClose.Forward(this, OnCloseClick);
    // Has to happen before the page is first shown, since its `Show` reads the model through a
    // pointer set here. It also builds the cards, so a second call would add a second chain.
    _tournamentsPanelRewards->Init(_tournamentsModel, _collectableItemsConfig, _pool, _tournamentsConfig);
    PrepareCheats();
}

void TournamentsPanel::PrepareCheats()
{
    // With cheats off the buttons are hidden and also left unsubscribed.
    _cheatPanel->SetActive(_gameConfig.CheatModeEnabled());
    if (!_gameConfig.CheatModeEnabled()) {
        return;
    }
    _cheatPanelAddCountBtn->Clicked.Subscribe(this, [this] { _tournamentsModel.CollectItem(1, {}); });
    _cheatPanelAddCount10Btn->Clicked.Subscribe(this, [this] { _tournamentsModel.CollectItem(10, {}); });
    _cheatPanelAddCount100Btn->Clicked.Subscribe(this, [this] { _tournamentsModel.CollectItem(100, {}); });
    _cheatPanelAddDayBtn->Clicked.Subscribe(this, [this] { _tournamentsModel.AddTestDay(); });
}

// An active tournament gives the start page the first time and the rewards after that. An inactive
// one gives the finish page while `IsNotFinished` holds, and otherwise the rewards. The first test
// has to stay first, because the second also accepts any active tournament.
void TournamentsPanel::ChoosePage()
{
    // The lookup can give null, in which case the finish page gets an empty name.
    const auto* item = _collectableItemsConfig.GetItem(static_cast<CollectableItemType>(_tournamentsModel.GetItemId()));
    if (_tournamentsModel.IsActive() && !_tournamentsModel.IsFirstOpened()) {
        _tournamentsPanelStart->Show(_tournamentsModel.LastTime(), item);
        // Set only once the start page is up, so the next `Show` moves on to the rewards.
        _tournamentsModel.SetFirstOpened();
    } else if (_tournamentsModel.IsActive() || !_tournamentsModel.IsNotFinished()) {
        ShowTournamentsPanelReward();
    } else {
        _tournamentPanelFinish->Show(_tournamentsModel.GetCompleteStepCount(), item ? item->TournamentNameId : "",
                                     _tournamentsModel.AllRewardsTaken());
    }
}

Task<> TournamentsPanel::ShowNextFrame()
{
    co_await NextFrame();
    // The qualified name matters: a plain `Show()` would call this class's override and start all
    // over again.
    PopupPanel::Show();
}

void TournamentsPanel::ShowInfo()
{
    HidePanels();
    _tournamentPanelInfo->Show();
    _tournamentsModel.SendAnalytics("event_info");
}

void TournamentsPanel::ClaimFinishRewards()
{
    // The page's task takes the list by value, so it keeps its own copy through the waits. It ends
    // by raising `OnClose`, which closes the popup through `OnCloseClick`.
    _tournamentPanelFinish->ShowAndGetRewards(_tournamentsModel.GetFinishRewards());
}

TUCKAWAY_COMPONENT(TournamentsPanel);

}  // namespace tuckaway
