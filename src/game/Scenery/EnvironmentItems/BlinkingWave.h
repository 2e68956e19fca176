#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// Makes water shimmer: neighbouring waves fade in and out in turn, and each changes its look while faintest.
class BlinkingWave final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void FadeIn(SpriteRenderer& wave);
    void FadeOut(SpriteRenderer& wave);
    void ChangeSprite(SpriteRenderer& wave);

    std::vector<Ref<SpriteRenderer>> _waves;
    std::vector<Sprite> _waveSprites;
    float _minAlpha = 0;
    float _maxAlpha = 1;
    float _duration = 1;
};

}  // namespace tuckaway
