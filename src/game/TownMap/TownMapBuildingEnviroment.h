#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// How a building looks at one stage. It holds its picture only while it is the one shown.
class TownMapBuildingEnviroment final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The id of the last part bought, or 0. A feature's building is 1 once bought.
    int Id() const { return _stageId; }
    /// May be empty, for a look that has its picture in the scene.
    Sprite StageAssetReference() const { return _stageAssetReference; }

    /// The middle of the picture's upper edge, in the world.
    Vec2 Top() const;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    void Clear() { SetSprite({}); }
    void SetSprite(Sprite sprite);

private:
    int _stageId = 0;
    Ref<SpriteRenderer> _spritePlace;
    Sprite _stageAssetReference;
};

}  // namespace tuckaway
