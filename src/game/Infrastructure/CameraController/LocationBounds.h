#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Infrastructure/CameraController/Corners.h"

namespace tuckaway {

class BoxCollider;
class LineRenderer;

/// Says where things may be in a level or the town: the camera's view, the items, the crowd. Its border lights up
/// while a drag presses against the limits.
class LocationBounds final : public Component {
public:
    /// What the camera may show.
    Rect GetBounds() const;
    /// Where items may be placed.
    Rect GetObjectsBounds() const;
    /// Where the crowd may walk.
    Rect GetCreaturesBounds() const;
    Vec2 GetEntrancePosition() const { return _entrancePoint ? _entrancePoint->Position() : Vec2{}; }
    std::array<Vec2, 4> Corners() const { return CornersOf(GetBounds()); }
    std::array<Vec2, 4> ObjectsCorners() const { return CornersOf(GetObjectsBounds()); }

    /// Lights the border, or keeps it lit for another second.
    void ShowBorders();
    void HideBorders();
    /// Turns the two boxes off. They can still be measured.
    void Hide();

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void Update() override;
    void FadeBorder(float from, float to, float duration);
    void DrawHandles(const std::array<Vec2, 4>& corners);

    /// Outlines both boxes, for whoever lays out the location.
    bool showHandles = false;
    Ref<BoxCollider> _objects;
    Ref<BoxCollider> _limits;
    Ref<Node> _entrancePoint;
    Ref<LineRenderer> _borderLineRenderer;
    Tween _boundsTweener;
    bool _borderInShow = false;
    float _delay = 0;
};

}  // namespace tuckaway
