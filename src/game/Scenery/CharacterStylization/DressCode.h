#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace tuckaway {

TUCKAWAY_ENUM(Outfit, Everyday, Winter, Beach, Work);

/// Tells every `Wardrobe` below its node what to wear. The nearest one counts.
class DressCode final : public Component {
public:
    void Describe(Fields& fields) override;
    Outfit GetOutfit() const { return _outfit; }

private:
    Outfit _outfit = Outfit::Everyday;
};

}  // namespace tuckaway
