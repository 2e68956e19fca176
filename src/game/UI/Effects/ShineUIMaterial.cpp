/*
 * Starts a loop on creation that waits, launches a sweep over the images and goes round again.
 */
#include "game/UI/Effects/ShineUIMaterial.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tuckaway {

void ShineUIMaterial::Describe(Fields& fields)
{
    fields("shiningImages", shiningImages);
    fields("shineDuration", shineDuration);
    fields("interval", interval);
    fields.Optional("isShining", isShining);
}

Task<> ShineUIMaterial::ShineForever()
{
    // The flag is read only here, so clearing it during the wait still lets one more sweep run.
    while (isShining) {
        co_await Delay(interval);
        // The sweep is not awaited, so three images at 0.5 seconds each overlap the next sweep if
        // the interval is under 1.5.
        const Sequence sweep(*this);
        for (const Ref<Image>& image : shiningImages) {
            const auto shine = [image](float location) { image->SetShineLocation(location); };
            sweep.Append(TweenValue(*image, 0, 1, shineDuration, shine).SetEase(Ease::Linear));
        }
    }
}

TUCKAWAY_COMPONENT(ShineUIMaterial);

}  // namespace tuckaway
