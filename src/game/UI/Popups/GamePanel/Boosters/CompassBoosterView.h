#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Image;

/// The needle that points at an item while the compass runs. It dims when the item is under it.
class CompassBoosterView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    Vec2 GetPosition() const { return GetNode().Position(); }
    /// Turns to a screen point, and answers whether that is near.
    bool LookAtPosition(Vec2 position, float progress);

    Event<Vec2> NeedUpdateCompassPosition;

private:
    Ref<Image> _arrow;
    /// The square of the distance that counts as near.
    int alphaDistance = 2500;
    /// Drawn pointing up.
    Ref<Node> _arrowBody;
};

}  // namespace tuckaway
