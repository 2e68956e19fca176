#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/CharacterStylization/CharacterStyleItem.h"

namespace tuckaway {

/// An authoring aid: holds a style item for each joint that content lists.
class CharacterStylizer final : public Component {
public:
    void Describe(Fields& fields) override;
    std::vector<CharacterStyleItem>& Items() { return _items; }

private:
    void OnCreated() override;

    std::vector<Ref<SpriteRenderer>> _joints;
    std::vector<CharacterStyleItem> _items;
};

}  // namespace tuckaway
