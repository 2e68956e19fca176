#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pool.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class CollectableItemsConfig;
class GameConfiguration;
class TournamentPanelFinish;
class TournamentPanelInfo;
class TournamentsConfig;
class TournamentsModel;
class TournamentsPanelRewardCard;
class TournamentsPanelRewards;
class TournamentsPanelStart;

/// The tournament's popup. It opens on one of its pages: the start, which is seen once, the rewards, or the finish.
/// The rules are reached from the rewards.
class TournamentsPanel final : public PopupPanel {
public:
    TournamentsPanel(IPopupAnimatable& popupAnimatable, TournamentsModel& tournamentsModel,
                     CollectableItemsConfig& collectableItemsConfig, TournamentsConfig& tournamentsConfig,
                     Pool<TournamentsPanelRewardCard>& pool, GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;
    void Show() override;

    void ShowTournamentsPanelReward();
    void HidePanels();

    Event<> OnCloseClick;
    /// The player wants to play, from the start page.
    Event<> OnCloseAfterStart;

private:
    void OnCreated() override;

    void PrepareCheats();
    void ChoosePage();
    Task<> ShowNextFrame();
    void ShowInfo();
    void ClaimFinishRewards();

    TournamentsModel& _tournamentsModel;
    const CollectableItemsConfig& _collectableItemsConfig;
    const TournamentsConfig& _tournamentsConfig;
    Pool<TournamentsPanelRewardCard>& _pool;
    const GameConfiguration& _gameConfig;

    Ref<TournamentsPanelStart> _tournamentsPanelStart;
    Ref<TournamentsPanelRewards> _tournamentsPanelRewards;
    Ref<TournamentPanelInfo> _tournamentPanelInfo;
    Ref<TournamentPanelFinish> _tournamentPanelFinish;
    Ref<Node> _cheatPanel;
    Ref<Button> _cheatPanelAddCountBtn;
    Ref<Button> _cheatPanelAddCount10Btn;
    Ref<Button> _cheatPanelAddCount100Btn;
    Ref<Button> _cheatPanelAddDayBtn;
};

}  // namespace tuckaway
