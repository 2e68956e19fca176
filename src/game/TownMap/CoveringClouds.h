#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class CoveringCloud;

/// All the clouds over one building.
class CoveringClouds final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    /// Ends when the slowest has gone, and at once when they are hidden already.
    Task<> Fly();

private:
    std::vector<Ref<CoveringCloud>> _clouds;
};

}  // namespace tuckaway
