#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// Points a figure that is drawn facing right along the path on this node, so that a template suits a path in any
/// direction. It does so once, at the start, unless it `follows` every turn.
class Heading final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void LateUpdate() override;
    void Face(bool left);

    Ref<Node> _figure;
    bool _follows = false;
    bool _facesLeft = false;
    float _lastX = 0;
};

}  // namespace tuckaway
