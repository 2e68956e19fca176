/*
 * Fills one card from its order and keeps it in step with that order's events. Init binds the
 * order and sets the heading and terms, then the icons and the play label. Updated runs all of
 * Init again with its delay, while CounterUpdated redraws just the icons. PrepareIcons spreads the
 * requests over a fixed set of icons and ends in FitIcons.
 */
#include "game/UI/Popups/Orders/OrderCard.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Helpers/LogText.h"
#include "game/Progression/Orders/Order.h"
#include "game/UI/Popups/Orders/OrderCardFindIcon.h"
#include "game/UI/Widgets/CharactersCard.h"

#include <algorithm>

namespace tuckaway {
namespace {

// Seconds that the icons and the play label lag behind the rest of a card refreshed in place.
constexpr float RefreshDelay = 2;
constexpr float NarrowestIcon = 96;
constexpr float WidestIcon = 160;
constexpr float IconSpacing = 10;

}  // namespace

OrderCard::OrderCard(LevelsConfig& levelsConfig, CharactersConfig& charactersConfig, GameConfiguration& gameConfig)
    : _levelsConfig(levelsConfig), _charactersConfig(charactersConfig), _gameConfig(gameConfig)
{}

void OrderCard::Describe(Fields& fields)
{
    fields("_locationImage", _locationImage);
    fields("_locationNameTxt", _locationNameTxt);
    fields("_itemsToFindTxt", _itemsToFindTxt);
    fields("_rewardCountTxt", _rewardCountTxt);
    fields("_playBtn", _playBtn);
    fields("_playBtnTxt", _playBtnTxt);
    fields("_energyCountTxt", _energyCountTxt);
    fields("_energyBlock", _energyBlock);
    fields("_charactersCard", _charactersCard);
    fields.Optional("_orderCardFindIcons", _orderCardFindIcons);
    fields.Optional("_scrollRect", _scrollRect);
    fields.Optional("_newLabel", _newLabel);
}

void OrderCard::OnCreated()
{
    _playBtn->Clicked.Subscribe(this, &OrderCard::OnPlayBtnClick);
}

int OrderCard::OrderId() const
{
    return _order ? _order->GetId() : -1;
}

bool OrderCard::IsNew() const
{
    return _order && _order->NewInPanel();
}

Task<> OrderCard::Init(std::shared_ptr<Order> order, bool firstInit)
{
    // The card may be bound to another order, or again to the same one by UpdateCard, so the old
    // subscriptions go first; otherwise a former order would still redraw this card.
    if (_order) {
        _order->Updated.Unsubscribe(this);
        _order->CounterUpdated.Unsubscribe(this);
    }
    _order = std::move(order);
    _order->Updated.Subscribe(this, &OrderCard::UpdateCard);
    _order->CounterUpdated.Subscribe(this, &OrderCard::UpdateCounters);

    ShowClient(*_order);
    ShowTerms(_order->Reward(), _order->Started());
    // The heading and terms are already new here. After the wait _order is read afresh, so the
    // icons and the label show the order that the card holds by then.
    if (!firstInit) {
        co_await Delay(RefreshDelay);
    }
    PrepareIcons(_order->Requests(), _order->Started());
    ShowPlayLabel(_order->Started());
}

void OrderCard::UpdateCounters()
{
    // Passes true without asking the order, so a changed counter reads as a fraction such as
    // "2/5".
    PrepareIcons(_order->Requests(), true);
}

void OrderCard::PrepareIcons(const std::vector<ItemRequest>& requests, bool started)
{
    Log::Info("PREPARE ICONS {}", FlagText(started));
    for (std::size_t i = 0; i < _orderCardFindIcons.size(); ++i) {
        OrderCardFindIcon& icon = *_orderCardFindIcons[i];
        // Icons beyond the requests are hidden: with three requests and five icons, the last two
        // go.
        if (i >= requests.size()) {
            icon.Hide();
            continue;
        }
        const ItemRequest& request = requests[i];
        icon.Init(_charactersConfig.GetCharacterItemIcon(request.CharacterId, request.ItemId), request.NeedCount,
                  request.CollectCount, started);
        icon.Show();
    }
    FitIcons(requests.size());
}

// The icons of a long order grow narrow, so that it is seen whole without scrolling.
void OrderCard::FitIcons(std::size_t count)
{
    if (!_scrollRect || count == 0) {
        return;
    }
    // A row of n icons has n - 1 gaps, so one extra spacing evens out the sum: a view 410 wide
    // gives 420, and three icons get 420 / 3 - 10 = 130 each. Two would get 200 and are held to
    // 160; five would get 74 and are held to 96.
    const float room = _scrollRect->GetNode().Get<RectTransform>().Size().x + IconSpacing;
    const float width = std::clamp(room / static_cast<float>(count) - IconSpacing, NarrowestIcon, WidestIcon);
    for (const auto& icon : _orderCardFindIcons) {
        icon->GetNode().Get<RectTransform>().SetWidth(width);
    }
}

void OrderCard::ClearItemScrollRectPosition()
{
    if (!_scrollRect) {
        return;
    }
    _scrollRect->SetNormalizedPosition({0, 1});
    if (_newLabel && _order) {
        // The label takes its state before the order's new mark is used up; the other way round it
        // would not be seen.
        _newLabel->SetActive(IsNew());
        _order->SetNoNewInPanel();
    }
}

void OrderCard::ShowLocation(LevelId levelId, int subLevel)
{
    if (const LevelConfig* level = _levelsConfig.GetLevelConfig(levelId, subLevel)) {
        _locationImage->SetSprite(level->OrderCardIconSprite);
        LocalizationHelper::TryLocalize(_locationNameTxt, level->NameId);
    }
}

void OrderCard::ShowClient(const Order& order)
{
    ShowLocation(order.LevelId(), order.Sublevel());
    LocalizationHelper::TryLocalize(_itemsToFindTxt, "UI/OrderCard_ItemsToFind");
    _charactersCard->SetCharacter(order.CharacterId());
}

void OrderCard::ShowTerms(int reward, bool started)
{
    _rewardCountTxt->SetText(fmt::format("x{}", reward));
    _energyCountTxt->SetNumber(_gameConfig.EnergySpend());
    _energyBlock->SetActive(!started);
}

void OrderCard::ShowPlayLabel(bool started)
{
    LocalizationHelper::TryLocalize(_playBtnTxt, started ? "UI/OrderCard_Continue" : "UI/OrderCard_Play");
}

TUCKAWAY_COMPONENT(OrderCard);

}  // namespace tuckaway
