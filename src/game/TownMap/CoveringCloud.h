#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

/// A cloud, and where and when it drifts off.
struct CloudPair {
    Ref<SpriteRenderer> CloudSprite;
    Ref<Node> Point;
    float Delay = 0;
    float Duration = 0;

    void Describe(Fields& fields);
};

/// A group of clouds that drift apart and fade.
class CoveringCloud final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the seconds until the last cloud has gone.
    float Play();

private:
    std::vector<CloudPair> _cloudPairs;
};

}  // namespace tuckaway
