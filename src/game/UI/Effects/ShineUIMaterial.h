#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Image;

/// Now and then sweeps a band of light over some images, one after another.
class ShineUIMaterial final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once it is false, the shining ends for good.
    bool isShining = true;

private:
    void OnCreated() override { ShineForever(); }
    Task<> ShineForever();

    std::vector<Ref<Image>> shiningImages;
    float shineDuration = 0;
    /// From the start of one sweep to the start of the next.
    float interval = 0;
};

}  // namespace tuckaway
