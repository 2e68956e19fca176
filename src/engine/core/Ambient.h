#pragma once

#include "engine/core/TypeId.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tuckaway {

/// The base of the few things that any code may use without being handed them: the clock, the generator, the
/// waits and the tweens. The `Runtime` owns one of each; the youngest is the current one.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static T& Current()
    {
        if (!_current) {
            throw std::logic_error(std::string(TypeName<T>()) + " is used with no Runtime");
        }
        return static_cast<T&>(*_current);
    }

protected:
    Ambient() : _previous(std::exchange(_current, this)) {}
    ~Ambient()
    {
        Ambient** link = &_current;
        while (*link != this) {
            link = &(*link)->_previous;
        }
        *link = _previous;
    }

private:
    static inline Ambient* _current = nullptr;
    Ambient* _previous;
};

}  // namespace tuckaway
