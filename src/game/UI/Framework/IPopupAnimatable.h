#pragma once

#include <functional>

namespace tuckaway {

class Node;

/// How popups come and go.
class IPopupAnimatable {
public:
    virtual ~IPopupAnimatable() = default;

    /// Cancels a hide that is still running on the target, whose callback is then never called.
    virtual void Show(Node& target) = 0;
    /// The callback, which may be empty, comes when the animation has ended.
    virtual void Hide(Node& target, std::function<void()> callback) = 0;
};

}  // namespace tuckaway
