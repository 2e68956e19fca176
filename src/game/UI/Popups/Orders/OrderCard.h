#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelId.h"

#include <memory>
#include <vector>

namespace tuckaway {

class Button;
class CharactersCard;
class CharactersConfig;
class GameConfiguration;
class Image;
class LevelsConfig;
class Order;
class OrderCardFindIcon;
class ScrollView;
class Text;

/// One order on the orders panel: who asks, where, for what and for how much. It follows the order's finds, also while
/// the panel is hidden.
class OrderCard : public Component {
public:
    OrderCard(LevelsConfig& levelsConfig, CharactersConfig& charactersConfig, GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;

    /// Without `firstInit` the icons and the button's label change late, once the loading screen hides the card.
    virtual Task<> Init(std::shared_ptr<Order> order, bool firstInit);
    void PrepareIcons(const std::vector<ItemRequest>& requests, bool started);
    /// Also uses up the order's new label, which is shown this once.
    void ClearItemScrollRectPosition();
    void TeaserClick() { OnTeaserClick.Raise(_order); }

    /// -1 for a card without an order, as the teaser and the special order's are.
    int OrderId() const;
    bool IsNew() const;

    Event<std::shared_ptr<Order>> OnPlayClick;
    Event<std::shared_ptr<Order>> OnTeaserClick;

protected:
    void OnCreated() override;
    virtual void OnPlayBtnClick() { OnPlayClick.Raise(_order); }

    void ShowLocation(LevelId levelId, int subLevel);
    /// The heading of an order's card, or of its teaser.
    void ShowClient(const Order& order);
    void ShowTerms(int reward, bool started);
    void ShowPlayLabel(bool started);

    Ref<Text> _playBtnTxt;
    Ref<CharactersCard> _charactersCard;
    Ref<Node> _newLabel;

private:
    void UpdateCard() { Init(_order, false); }
    void UpdateCounters();
    void FitIcons(std::size_t count);

    const LevelsConfig& _levelsConfig;
    const CharactersConfig& _charactersConfig;
    const GameConfiguration& _gameConfig;

    Ref<Image> _locationImage;
    Ref<Text> _locationNameTxt;
    Ref<Text> _itemsToFindTxt;
    Ref<Text> _rewardCountTxt;
    Ref<Button> _playBtn;
    Ref<Text> _energyCountTxt;
    Ref<Node> _energyBlock;
    std::vector<Ref<OrderCardFindIcon>> _orderCardFindIcons;
    Ref<ScrollView> _scrollRect;

    std::shared_ptr<Order> _order;
};

}  // namespace tuckaway
