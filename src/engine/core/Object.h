#pragma once

#include <memory>
#include <vector>

namespace tuckaway {

class TaskState;

/// What is left of an `Object` for those who may outlive it.
struct Lifetime {
    bool alive = true;
    std::vector<std::weak_ptr<TaskState>> tasks;
};

/// The base of everything that listens to events, owns tasks or tweens, or is held by a `Ref`.
/// All of those end with it.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifetime>& GetLifetime() const;

    /// For owners: ends the object's tasks and subscriptions while all its members still exist.
    void EndLifetime();

private:
    mutable std::shared_ptr<Lifetime> _lifetime;
};

}  // namespace tuckaway
