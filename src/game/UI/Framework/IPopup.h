#pragma once

namespace tuckaway {

/// Anything on the screen that comes and goes. Both return at once, though an animation may follow.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace tuckaway
