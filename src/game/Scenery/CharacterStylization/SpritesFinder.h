#pragma once

#include "engine/render/Sprite.h"
#include "game/Scenery/CharacterStylization/UsageFinder.h"

namespace tuckaway {

/// Looks for pictures, in the world and among the widgets.
class SpritesFinder final : public UsageFinder<Sprite> {
private:
    bool Shows(const Component& component, const Sprite& look) const override;
};

}  // namespace tuckaway
