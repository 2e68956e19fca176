#pragma once

#include "support/Folders.h"
#include "support/VirtualTimeTest.h"

namespace tuckaway {

/// A runtime on a virtual clock, with a content folder that the test fills itself.
class RuntimeTest : public VirtualTimeTest {
protected:
    Runtime& GetRuntime() override { return runtime; }

    TemporaryFolder content;
    Runtime runtime{time, 1, content.Path()};
};

}  // namespace tuckaway
