#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Scenery/CharacterStylization/DressCode.h"

#include <map>

namespace tuckaway {

class SpriteRenderer;

/// Dresses a figure at random when it is made, so that one template gives a whole crowd.
class Wardrobe final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    /// All its renderers get the same picture and the same colour. An empty list leaves that as it is.
    struct Choice {
        std::vector<Ref<SpriteRenderer>> renderers;
        std::vector<Sprite> sprites;
        std::vector<Color> colors;

        void Describe(Fields& fields);
        void Apply() const;
    };

    void OnCreated() override;

    std::map<std::string, Choice> _choices;
    /// For each `DressCode`, the pictures that take the place of those in the choices of the same names.
    std::map<Outfit, std::map<std::string, std::vector<Sprite>>> _outfits;
};

}  // namespace tuckaway
