/*
 * Passes a change of focus on to listeners; repeating the current value raises nothing.
 */
#include "engine/Application.h"

#include "engine/core/Guarded.h"

#include <utility>

namespace tuckaway {

void Application::SetFocus(bool hasFocus)
{
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Guarded([&] { FocusChanged.Raise(hasFocus); });
    }
}

}  // namespace tuckaway
