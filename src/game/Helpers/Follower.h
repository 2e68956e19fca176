#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class IFollower {
public:
    virtual ~IFollower() = default;
    virtual void SetTarget(Ref<Node> target) = 0;
    virtual void Follow() = 0;
};

/// Goes to where its target is, when its owner asks. It takes neither the target's rotation nor its scale.
class Follower final : public Component, public IFollower {
public:
    void Describe(Fields& fields) override;
    void SetTarget(Ref<Node> target) override { _target = target; }
    void Follow() override;

private:
    Ref<Node> _target;
};

}  // namespace tuckaway
