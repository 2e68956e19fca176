#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// A place where an item may hide. docs/items.md says how to author them.
class SpawnPoint final : public Component {
public:
    int SortingOrder() const;
    /// How high it is above the ground, when it is on a bench, a roof or a branch.
    float Lift() const { return _lift; }
    Vec2 GetPosition() const { return GetNode().Position(); }
    Node& GetParentTransform() const { return *GetNode().Parent(); }
    /// Tints the marker.
    void SetColor(Color color);

    void Describe(Fields& fields) override;

    bool IsFree = true;
    /// Its place among the spawner's points.
    int Index = 0;

private:
    void OnCreated() override;

    Ref<SpriteRenderer> _helper;
    float _lift = 0;
};

}  // namespace tuckaway
