#pragma once

#include "game/Scenery/CharacterStylization/UsageFinder.h"

namespace tuckaway {

/// Looks for lines and shapes. They have no picture, so a kind of them is known by its fill.
class SplineShapeFinder final : public UsageFinder<Color> {
private:
    bool Shows(const Component& component, const Color& look) const override;
};

}  // namespace tuckaway
