#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// An authoring aid: takes the pictures out of their `ConstructorElement`s, back to front, and drops the elements.
class ConstructorElementExtractor final : public Component {
public:
    void Describe(Fields& fields) override;
    void ExtractAll();

private:
    void Extract(const Node& container);
    void Adopt(SpriteRenderer& renderer);

    Ref<Node> _parent;
    bool _addSortingGroup = true;
    std::vector<Ref<Node>> _containers;
};

}  // namespace tuckaway
