#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// A booth, and the point of the wheel that it hangs from.
struct FWPair {
    Ref<Node> target;
    Ref<Node> follower;

    void Describe(Fields& fields);
};

/// A wheel whose booths are laid out by hand. Unlike a `FerrisWheel` it turns until it is destroyed, enabled or not.
class FerrisWheelAttraction final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Turn(); }
    Task<> Turn();

    std::vector<Ref<Node>> _rotatingElements;
    std::vector<FWPair> _booths;
    float _rotatingSpeed = 0;
};

}  // namespace tuckaway
