/*
 * Lets a derived fixture supply the runtime, while the clock and the stepping live here; each step
 * advances the clock before the frame runs.
 */
#pragma once

#include "engine/Runtime.h"
#include "engine/data/Yaml.h"

#include <gmock/gmock.h>

namespace tuckaway {

/// Runs the frames of a fixture's runtime on a virtual clock.
class VirtualTimeTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;

    virtual Runtime& GetRuntime() = 0;

    void Step()
    {
        time.Advance(FrameTime);
        GetRuntime().Step();
    }

    void Run(double seconds)
    {
        // Rounding keeps a quotient just under a whole number from losing a frame: 0.1 seconds are
        // 5.
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            Step();
        }
    }

    Node& Make(const std::string& yaml, Node* parent = nullptr)
    {
        return GetRuntime().Scenes().Persistent().InstantiateDescribed(ParseYaml(yaml, "test.yaml"), parent);
    }

    VirtualTime time;
};

}  // namespace tuckaway
