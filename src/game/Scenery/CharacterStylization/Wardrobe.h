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

    /// Pictures that take the place of those in the choices of the same names.
    using Changes = std::map<std::string, std::vector<Sprite>>;

    void OnCreated() override;
    void Change(const Changes& changes);

    std::map<std::string, Choice> _choices;
    /// What goes together. One is drawn, and the outfit of the nearest `DressCode` is laid over it.
    std::vector<Changes> _types;
    std::map<Outfit, Changes> _outfits;
};

}  // namespace tuckaway
