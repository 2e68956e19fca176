/*
 * Listens to the UI's click event for as long as it lives, and skips buttons with a reactor. The
 * sound manager is held by reference, so it must outlive the subscription.
 */
#include "game/UI/Framework/ButtonSounds.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/SoundManager/SoundUIButtonReactor.h"

namespace tuckaway {

ButtonSounds::ButtonSounds(UiRoot& ui, ISoundManager& soundManager)
{
    ui.ButtonClicked.Subscribe(this, [&soundManager](const Button& button) {
        if (!button.GetNode().TryGet<SoundUIButtonReactor>()) {
            soundManager.PlayUISound(UISoundId::ButtonClick, false);
        }
    });
}

}  // namespace tuckaway
