#pragma once

#include "engine/core/Event.h"

namespace tuckaway {

/// The root component of the town or of a level. The scene counts as loaded once this is initialised and has run.
class ISceneController {
public:
    virtual ~ISceneController() = default;

    virtual bool Initialized() const = 0;
    virtual void Run() = 0;

    /// Raised once, when the scene has finished setting itself up.
    Event<> OnInitialized;
};

}  // namespace tuckaway
