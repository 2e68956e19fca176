/*
 * Declares the page that joins the header to the reward chain. It keeps pointers to a model and
 * configs that it does not own, and leaves page changes to whoever listens to its events.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

namespace tuckaway {

class Button;
class CollectableItemsConfig;
class Image;
class Text;
class TournamentPanelRewardCards;
class TournamentProgress;
class TournamentsConfig;
class TournamentsModel;
class TournamentsPanelRewardCard;
class UiInformer;
struct CollectableItemConfig;

/// The tournament's main page. Its chain of steps always follows the model; its header only when the page is shown.
class TournamentsPanelRewards final : public Component {
public:
    void Describe(Fields& fields) override;

    // Call once, before `Show`; the arguments have to outlive the page, which keeps their
    // addresses.
    void Init(TournamentsModel& tournamentsModel, const CollectableItemsConfig& collectableItemsConfig,
              Pool<TournamentsPanelRewardCard>& pool, const TournamentsConfig& tournamentsConfig);
    void Show();
    void Hide() { GetNode().SetActive(false); }
    void PrepareHeader();
    // Needs only the model and the item, and leaves name and time alone.
    void UpdateSlider();

    Event<> NeedShowInfo;
    Event<> OnCloseClick;

private:
    void OnCreated() override;

    // Null if the config has no entry for the model's item, so callers check it.
    const CollectableItemConfig* Item() const;
    void ShowTakenReward(int rewardId, bool isVip);

    Ref<Text> _headerTournamentNameTxt;
    Ref<Button> _headerTournamentInfoBtn;
    Ref<Image> _headerTournamentRewardsItemImage;
    Ref<Text> _headerTournamentTimeTxt;
    Ref<Button> _headerTournamentCloseBtn;
    Ref<TournamentProgress> _tournamentProgress;
    Ref<TournamentPanelRewardCards> _rewardCards;
    Ref<UiInformer> _uiInformer;

    // Null until `Init`. Const because the page only reads; collecting goes through the cards' own
    // pointer.
    const TournamentsModel* _tournamentsModel = nullptr;
    const CollectableItemsConfig* _collectableItemsConfig = nullptr;
    const TournamentsConfig* _tournamentsConfig = nullptr;
};

}  // namespace tuckaway
