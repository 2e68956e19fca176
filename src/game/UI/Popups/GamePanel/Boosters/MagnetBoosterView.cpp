/*
 * Moves collected items by tween, first to the magnet's places and then to given screen points.
 * Show stores the items and FlyOnPlace sends off that same list, so positions must match it by
 * index. Each Show has a number, which Hide needs back.
 */
#include "game/UI/Popups/GamePanel/Boosters/MagnetBoosterView.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Collectables/ICollectable.h"

namespace tuckaway {

namespace {

constexpr float PullDuration = 1;

}  // namespace

void MagnetBoosterView::Describe(Fields& fields)
{
    fields("placeImages", placeImages);
    fields("_magnetTrasforms", _magnetTrasforms);
}

int MagnetBoosterView::Show(std::vector<Ref<ICollectable>> datas)
{
    _isActive = true;
    _datas = std::move(datas);
    GetNode().SetActive(true);
    ShowPlaces(_datas.size());
    for (std::size_t i = 0; i < _datas.size(); ++i) {
        if (_datas[i]) {
            // An empty entry still uses up its place, and an item with no place at its index makes
            // at() throw.
            Pull(_datas[i], _magnetTrasforms.at(i));
        }
    }
    // After two shows the number is 2, so a late Hide(1) from the first leaves the second on
    // screen.
    return ++_index;
}

void MagnetBoosterView::FlyOnPlace(const std::vector<Vec2>& dataPositions)
{
    for (std::size_t i = 0; i < _datas.size(); ++i) {
        if (_datas[i]) {
            FlyOff(_datas[i], dataPositions.at(i));
        }
    }
}

void MagnetBoosterView::Hide(int hideIndex)
{
    if (hideIndex == _index) {
        _isActive = false;
        GetNode().SetActive(false);
        ShowPlaces(0);
    }
}

void MagnetBoosterView::ShowPlaces(std::size_t count)
{
    for (std::size_t i = 0; i < placeImages.size(); ++i) {
        placeImages[i]->GetNode().SetActive(i < count);
    }
}

void MagnetBoosterView::Pull(Ref<ICollectable> item, Ref<Node> place)
{
    item->PrepareToFly();
    // The start is taken once, but the place is converted at each step, so the item still lands on
    // it if the camera moves.
    TweenValue(*this, 0, 1, PullDuration, [this, item, place, start = item->GetPosition()](float share) {
        if (item) {
            item->SetPosition(Lerp(start, ToWorld(place->Position()), share));
        }
    });
}

void MagnetBoosterView::FlyOff(Ref<ICollectable> item, Vec2 destination)
{
    const Vec2 start = _stage.MainCamera()->WorldToScreenPoint(item->GetPosition());
    // Gives a wait of 0 to 0.2 seconds, so the items don't leave together. A draw of 0.4 waits 0.1
    // and flies 1.4, always 1.5 in all.
    const float hold = 0.5f - Random::Range(0.3f, 0.5f);
    NeedFlyItem.Raise(item, FlyOffDuration);

    const auto move = [this, item, start, destination](float share) {
        if (item) {
            item->SetPosition(ToWorld(Lerp(start, destination, share)));
        }
    };
    Sequence(*this)
        .Append(TweenValue(*this, 0, 0, hold, move))
        .Append(TweenValue(*this, 0, 1, FlyOffDuration - hold, move));
}

Vec2 MagnetBoosterView::ToWorld(Vec2 screenPoint) const
{
    return _stage.MainCamera()->ScreenToWorldPoint(screenPoint);
}

TUCKAWAY_COMPONENT(MagnetBoosterView);

}  // namespace tuckaway
