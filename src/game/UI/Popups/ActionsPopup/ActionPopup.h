#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class IPopupAnimatable;

/// One of the popups of `ActionsPanel`. It comes with the shared animation and goes at once.
class ActionPopup : public Component {
public:
    explicit ActionPopup(IPopupAnimatable& popupAnimatable) : _popupAnimatable(popupAnimatable) {}

    /// Its own flag, whether or not the host is shown.
    bool IsActive() const { return GetNode().IsActive(); }
    virtual void Hide() { GetNode().SetActive(false); }

    /// Asks the host to close it.
    Event<> OnClose;

protected:
    void Open();

private:
    IPopupAnimatable& _popupAnimatable;
};

}  // namespace tuckaway
