#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class ICollectable;
class Image;
class Stage;

/// The magnet over a level: it pulls items to its places, and then sends them on to their tasks. The items stay things
/// of the world, so each step converts its screen points anew; one that goes with its level is left out.
class MagnetBoosterView final : public Component {
public:
    static constexpr float FlyOffDuration = 1.5f;

    explicit MagnetBoosterView(Stage& stage) : _stage(stage) {}

    void Describe(Fields& fields) override;

    /// Answers the number of this show.
    int Show(std::vector<Ref<ICollectable>> datas);
    /// With a screen point for each of `Datas`.
    void FlyOnPlace(const std::vector<Vec2>& dataPositions);
    /// Only when `hideIndex` is the number of the latest show.
    void Hide(int hideIndex);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    const std::vector<Ref<ICollectable>>& Datas() const { return _datas; }
    void SetDatas(std::vector<Ref<ICollectable>> datas) { _datas = std::move(datas); }

    /// Asks for a trail behind the item, for that many seconds.
    Event<Ref<ICollectable>, float> NeedFlyItem;

private:
    void ShowPlaces(std::size_t count);
    void Pull(Ref<ICollectable> item, Ref<Node> place);
    void FlyOff(Ref<ICollectable> item, Vec2 destination);
    Vec2 ToWorld(Vec2 screenPoint) const;

    Stage& _stage;
    std::vector<Ref<Image>> placeImages;
    std::vector<Ref<Node>> _magnetTrasforms;
    int _index = 0;
    bool _isActive = false;
    std::vector<Ref<ICollectable>> _datas;
};

}  // namespace tuckaway
