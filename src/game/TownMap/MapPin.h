#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Stage;

/// Keeps a widget over a place on the map, and lets it grow and shrink with the map, though not as much.
class MapPin final : public Component {
public:
    explicit MapPin(Stage& stage) : _stage(stage) {}

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();

    Stage& _stage;
    Ref<Node> _place;
    /// How many screen units a world unit makes when the widget has its own size.
    float _naturalZoom = 64;
};

}  // namespace tuckaway
