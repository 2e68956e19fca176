#pragma once

#include "engine/core/Object.h"

namespace tuckaway {

class ISoundManager;
class UiRoot;

/// Makes every button click, but for one that has a sound of its own in a `SoundUIButtonReactor`.
class ButtonSounds final : public Object {
public:
    ButtonSounds(UiRoot& ui, ISoundManager& soundManager);
};

}  // namespace tuckaway
