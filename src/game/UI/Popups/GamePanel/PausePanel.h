#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"
#include "game/Core/ItemRequest.h"

namespace tuckaway {

class Button;
class CharactersCard;
class CharactersConfig;
class GameConfiguration;
class IAdsSystem;
class OrderCardFindIcon;
class Text;

/// The break that an order offers when nothing was found for a while. Going on plays an interstitial, and one that
/// ran to its end may be followed by a short offer of a free hint. It is no popup: it switches its own node.
class PausePanel final : public Component {
public:
    PausePanel(CharactersConfig& charactersConfig, GameConfiguration& gameConfiguration, IAdsSystem& adsSystem);

    void Describe(Fields& fields) override;

    void Show(const std::vector<ItemRequest>& orderRequests, CharacterId characterId);
    void Hide();

    /// Once for each `Show`, with whether the hint was taken.
    Event<bool> OnClose;

private:
    void OnCreated() override;
    void Update() override;
    void ShowItem(OrderCardFindIcon& icon, const ItemRequest& request);
    Task<> ShowAds();
    void OnInterstitialEnded(bool result);
    void ShowReward();
    void ShowTimeLeft();
    void Close(bool isReward);

    const CharactersConfig& _charactersConfig;
    const GameConfiguration& _gameConfiguration;
    IAdsSystem& _adsSystem;
    Ref<Node> _pausePanel;
    Ref<Node> _rewardPanel;
    Ref<CharactersCard> _charactersCard;
    Ref<Button> _continueBtn;
    Ref<Button> _getRewardBtn;
    std::vector<Ref<OrderCardFindIcon>> _itemIcons;
    Ref<Text> _timeTxt;
    float _rewardTimer = 0;
};

}  // namespace tuckaway
