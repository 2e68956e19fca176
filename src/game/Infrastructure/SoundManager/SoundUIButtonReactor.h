#pragma once

#include "engine/scene/Component.h"
#include "game/Core/SoundIds.h"

namespace tuckaway {

class ISoundManager;

/// Gives the button on its node a sound of its own.
class SoundUIButtonReactor final : public Component {
public:
    explicit SoundUIButtonReactor(ISoundManager& soundManager) : _soundManager(soundManager) {}

    void Describe(Fields& fields) override;

    UISoundId SoundId = UISoundId::ButtonClick;

protected:
    void OnFirstFrame() override;

private:
    ISoundManager& _soundManager;
};

}  // namespace tuckaway
