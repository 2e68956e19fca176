#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Core/CurrencyDataType.h"

namespace tuckaway {

class Image;
class ParticleImage;
class RewardIcon;
class Slider;
class Text;

/// The way to a tournament's next step: what to find, how many are found, and what the step pays.
class TournamentProgress final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite itemSprite, CurrencyDataType rewardType, int collectedCount, int needCount);
    void PlayParticle();

private:
    Ref<Image> _itemImage;
    Ref<RewardIcon> _rewardIcon;
    Ref<Text> _counter;
    Ref<Slider> _slider;
    Ref<ParticleImage> _particleImage;
};

}  // namespace tuckaway
