#pragma once

#include "engine/scene/Component.h"
#include "game/UI/Framework/IPopup.h"

namespace tuckaway {

/// A component that is shown and hidden.
class PanelBase : public Component, public IPopup {};

}  // namespace tuckaway
