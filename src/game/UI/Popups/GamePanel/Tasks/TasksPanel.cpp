/*
 * Lays out an order's items as a row of icons between the tournament and combo blocks. Init fills
 * the icons, sizes the row and resets the scroll. GetTaskTransform scrolls the row to an item's
 * icon, and CountOnLanding updates the icon and the total after the flight. The map from ItemId to
 * icon, rebuilt by PrepareIcons, is what the lookups, the row's length and the reordering rely on.
 */
#include "game/UI/Popups/GamePanel/Tasks/TasksPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/CameraController.h"
#include "game/UI/Popups/GamePanel/Tasks/TaskIcon.h"

namespace tuckaway {

namespace {

constexpr float DEF_SCREEN_WIDTH = 1080;
constexpr float IconGap = 8;
constexpr int FewestVisibleIcons = 2;
constexpr float ScrollDuration = 0.5f;

}  // namespace

TasksPanel::TasksPanel(CharactersConfig& charactersConfig, CollectableItemsConfig& collectableItemsConfig,
                       LevelsConfig& levelsConfig, GameConfiguration& gameConfig, PlayerInfo& playerInfo,
                       CameraController& cameraController)
    : OrderTaskPanelBase(gameConfig, levelsConfig, playerInfo, collectableItemsConfig),
      _charactersConfig(charactersConfig), _cameraController(cameraController)
{}

void TasksPanel::Describe(Fields& fields)
{
    OrderTaskPanelBase::Describe(fields);
    fields("_counterSlider", _counterSlider);
    fields("_taskIcons", _taskIcons);
    fields("_iconsRect", _iconsRect);
    fields("_iconsContentRect", _iconsContentRect);
    fields("_scrollRect", _scrollRect);
}

void TasksPanel::Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType)
{
    OrderTaskPanelBase::Init(requests, isTournament, tournamentItemType);
    PrepareIcons(requests);
    ShowTotal();
    // Needs the map that PrepareIcons has just filled, since its size is the number of icons in
    // the row.
    FitRow(static_cast<int>(_iconsDictionary.size()), isTournament);
    _scrollTweener.Kill();
    _iconsContentRect->SetAnchoredX(0);
    _scrollRect->SetNormalizedPosition({0, 0});
}

void TasksPanel::CounterUpdated(const ItemRequest* item, float collectedCount)
{
    // The request is copied because the pointer may no longer be valid when the wait ends.
    CountOnLanding(item ? std::optional(*item) : std::nullopt, static_cast<int>(collectedCount));
}

Node& TasksPanel::GetTaskTransform(int itemId)
{
    const TaskIcon* icon = FindIcon(itemId);
    if (!icon) {
        // A reference has to be returned, so an item without an icon gets the first one.
        return _taskIcons.at(0)->GetNode();
    }
    ScrollTo(*icon);
    return icon->GetNode();
}

Vec2 TasksPanel::GetTaskPosition(int itemId)
{
    const TaskIcon* icon = FindIcon(itemId);
    return icon ? icon->GetNode().Position() : Vec2{};
}

void TasksPanel::PrepareIcons(const std::vector<ItemRequest>& requests)
{
    _iconsDictionary.clear();
    for (std::size_t i = 0; i < _taskIcons.size(); ++i) {
        TaskIcon& icon = *_taskIcons[i];
        // Undoes the reordering of the last order. Finished icons move in a second pass, as moving
        // them here would upset the indices still to be set.
        icon.GetNode().SetSiblingIndex(static_cast<int>(i));
        icon.GetNode().SetActive(i < requests.size());
        if (i < requests.size()) {
            const ItemRequest& request = requests[i];
            icon.Init(_charactersConfig.GetCharacterItemIcon(request.CharacterId, request.ItemId), request.CollectCount,
                      request.NeedCount);
            _iconsDictionary[request.ItemId] = icon;
        }
    }
    for (const Ref<TaskIcon>& icon : _taskIcons) {
        if (icon->GetNode().IsActive() && icon->IsComplete()) {
            icon->GetNode().SetAsLastSibling();
        }
    }
}

void TasksPanel::FitRow(int iconsCount, bool isTournament)
{
    const float step = _taskIcons.at(0)->GetNode().Get<RectTransform>().Width() + IconGap;
    const auto widthOf = [step](int count) { return step * static_cast<float>(count) + IconGap; };
    const float comboWidth = _gameConfig.ComboActivated() ? _comboBlock->Width() : 0;
    const float tournamentWidth = isTournament ? _tournamentBlock->Width() : 0;
    const float taken = std::abs(_comboBlock->AnchoredPosition().x) + comboWidth + tournamentWidth +
                        std::abs(_tournamentBlock->AnchoredPosition().x);
    // A wide window has no more units across, so the row would run into the two blocks.
    const float room = (DEF_SCREEN_WIDTH - taken) / std::max(1.0f, _cameraController.GetAdjustedAspect());

    int shown = iconsCount;
    // With icons 120 wide, five need 648 and six need 776. If the blocks and their offsets take
    // 340 of 1080 and the aspect is at most 1, the room is 740 and six icons show as five. The
    // loop stops at two even when two do not fit.
    while (shown > FewestVisibleIcons && widthOf(shown) > room) {
        --shown;
    }
    _iconsCount = iconsCount;
    _visibleIconsCount = widthOf(shown) <= room ? shown : iconsCount;
    _iconsWidth = widthOf(iconsCount);
    _iconsCurrentWidth = widthOf(shown);
    _iconsRect->SetWidth(_iconsCurrentWidth);

    // The pivots are on the outer edges, so adding or taking off the width gives the inner edge,
    // and a block that is not in use counts as 0 wide. Inner edges at -500 and 350 put the row's
    // centre at -75.
    const float left = _tournamentBlock->GetNode().Position().x + tournamentWidth;
    const float right = _comboBlock->GetNode().Position().x - comboWidth;
    _iconsRect->GetNode().SetPosition({(left + right) / 2, _iconsRect->GetNode().Position().y});
}

Task<> TasksPanel::CountOnLanding(std::optional<ItemRequest> item, int collectedCount)
{
    co_await ItemLanded();
    if (item && _iconsDictionary.contains(item->ItemId)) {
        TaskIcon& icon = *_iconsDictionary.at(item->ItemId);
        icon.SetCount(item->CollectCount);
        icon.Blink();
        if (icon.IsComplete() && IsFollowedByUnfinished(icon)) {
            icon.GetNode().SetAsLastSibling();
        }
    }
    // The total moves only upwards here, so a landing that carries a lower count leaves it alone.
    if (collectedCount > _collectCount) {
        _collectCount = collectedCount;
        ShowTotal();
    }
}

bool TasksPanel::IsFollowedByUnfinished(const TaskIcon& icon) const
{
    // Unfinished icons stand together at the front, so looking one place ahead is enough. When the
    // last of them is done, it already stands before the finished ones and stays put.
    const int next = icon.GetNode().SiblingIndex() + 1;
    return std::ranges::any_of(_iconsDictionary, [next](const auto& entry) {
        return entry.second->GetNode().SiblingIndex() == next && !entry.second->IsComplete();
    });
}

void TasksPanel::ShowTotal()
{
    ShowCount(_collectCount, _needCollect, false);
    // The slider gets a fraction here: 3 of 12 gives 0.25.
    _counterSlider->SetValue(InverseLerp(0, static_cast<float>(_needCollect), static_cast<float>(_collectCount)));
}

TaskIcon* TasksPanel::FindIcon(int itemId) const
{
    const auto found = _iconsDictionary.find(itemId);
    if (found == _iconsDictionary.end()) {
        Log::Error("CANT GET TASK ICON FOR {}", itemId);
        return nullptr;
    }
    return found->second.Get();
}

void TasksPanel::ScrollTo(const TaskIcon& icon)
{
    if (_visibleIconsCount >= _iconsCount) {
        return;
    }
    const Node& view = _scrollRect->GetNode();
    const float offset =
        view.ToLocal(_iconsContentRect->GetNode().Position()).x - view.ToLocal(icon.GetNode().Position()).x;
    // The row can move half of its hidden width either way from the centre. With widths of 776 and
    // 648 the limit is 64, so an icon at the end that asks for a shift of 320 gets 64, which
    // brings that end into view.
    const float limit = (_iconsWidth - _iconsCurrentWidth) / 2;
    const Vec2 target{std::clamp(offset, -limit, limit), _iconsContentRect->AnchoredPosition().y};
    _scrollTweener.Kill();
    // Momentum left from the player's own swipe would work against the tween.
    _scrollRect->StopMovement();
    _scrollTweener = TweenAnchoredPosition(*_iconsContentRect, target, ScrollDuration);
}

TUCKAWAY_COMPONENT(TasksPanel);

}  // namespace tuckaway
