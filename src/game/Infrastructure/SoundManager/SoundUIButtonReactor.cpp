/*
 * Plays the configured interface sound whenever the button is clicked; an authored `SoundId` is
 * optional.
 */
#include "game/Infrastructure/SoundManager/SoundUIButtonReactor.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"

namespace tuckaway {

void SoundUIButtonReactor::Describe(Fields& fields)
{
    fields.Optional("SoundId", SoundId);
}

void SoundUIButtonReactor::OnFirstFrame()
{
    // Reads `SoundId` at each click, so a later change takes effect.
    GetNode().Get<Button>().Clicked.Subscribe(this, [this] { _soundManager.PlayUISound(SoundId); });
}

TUCKAWAY_COMPONENT(SoundUIButtonReactor);

}  // namespace tuckaway
