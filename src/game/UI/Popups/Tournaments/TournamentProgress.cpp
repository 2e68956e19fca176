/*
 * Shows progress to a step as an icon, a bar, a fraction and the reward's icon. `Init` fills in
 * all of them from its arguments, and `PlayParticle` adds the burst on request.
 */
#include "game/UI/Popups/Tournaments/TournamentProgress.h"

#include "engine/particles/ParticleImage.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Widgets/Figures.h"
#include "game/UI/Widgets/RewardIcon.h"

namespace tuckaway {

void TournamentProgress::Describe(Fields& fields)
{
    fields("_itemImage", _itemImage);
    fields("_rewardIcon", _rewardIcon);
    fields("_counter", _counter);
    fields("_slider", _slider);
    fields("_particleImage", _particleImage);
}

void TournamentProgress::Init(Sprite itemSprite, CurrencyDataType rewardType, int collectedCount, int needCount)
{
    // Capped so that the bar and the text agree: 12 of 10 is shown as 10 of 10.
    const int collected = std::min(collectedCount, needCount);
    _itemImage->SetSprite(itemSprite);
    // The bar takes a share from 0 to 1, so 4 of 10 gives 0.4.
    _slider->SetValue(InverseLerp(0, static_cast<float>(needCount), static_cast<float>(collected)));
    _counter->SetText(FractionText(collected, needCount));
    _rewardIcon->PrepareIcon(rewardType);
}

void TournamentProgress::PlayParticle()
{
    _particleImage->Play();
}

TUCKAWAY_COMPONENT(TournamentProgress);

}  // namespace tuckaway
