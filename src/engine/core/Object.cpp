#include "engine/core/Object.h"

#include "engine/core/Task.h"

namespace tuckaway {

Object::~Object()
{
    if (_lifetime) {
        EndLifetime();
    }
}

const std::shared_ptr<Lifetime>& Object::GetLifetime() const
{
    if (!_lifetime) {
        _lifetime = std::make_shared<Lifetime>();
    }
    return _lifetime;
}

void Object::EndLifetime()
{
    GetLifetime()->alive = false;
    for (const auto& weakTask : std::exchange(_lifetime->tasks, {})) {
        if (const auto task = weakTask.lock()) {
            task->Cancel();
        }
    }
}

}  // namespace tuckaway
