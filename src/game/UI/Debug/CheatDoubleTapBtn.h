#pragma once

#include "engine/core/Event.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// Reports two clicks on its rectangle in quick succession. A third soon after counts again.
class CheatDoubleTapBtn final : public Component, public IPressHandler {
public:
    void OnPointerClick(const PointerEvent& eventData) override;

    Event<> OnDoubleTap;

private:
    double _lastTimeClick = 0;
};

}  // namespace tuckaway
