#pragma once

#include "engine/Runtime.h"
#include "engine/data/Yaml.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace tuckaway {

/// A runtime on a virtual clock, with a content folder that the test fills itself.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;

    void Step()
    {
        time.Advance(FrameTime);
        runtime.Step();
    }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            Step();
        }
    }

    Node& Make(const std::string& yaml)
    {
        return runtime.Scenes().Persistent().InstantiateDescribed(ParseYaml(yaml, "test.yaml"));
    }

    TemporaryFolder content;
    VirtualTime time;
    Runtime runtime{time, 1, content.Path()};
};

}  // namespace tuckaway
