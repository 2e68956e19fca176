#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace tuckaway {

/// One step of the consent flow. It takes the settings and the context in its constructor.
class BaseStep : public Object {
public:
    virtual bool IsStepReadyToDo() const { return true; }
    virtual Task<> DoStep() = 0;
};

}  // namespace tuckaway
