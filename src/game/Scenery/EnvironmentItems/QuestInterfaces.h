/*
 * Small contracts that let components work together by what they can do, not by their class.
 * `TrickCue` and `Windmill` look them up on their own node, then subscribe to the tick or call the
 * method.
 */
#pragma once

#include "engine/core/Event.h"

namespace tuckaway {

/// Tells an item when to do its next trick.
class IQuestTickable {
public:
    virtual ~IQuestTickable() = default;

    Event<> OnTimerTicked;
};

class IQuestAnimatable {
public:
    virtual ~IQuestAnimatable() = default;
    virtual void PlayNext() = 0;
};

class IQuestRotatable {
public:
    virtual ~IQuestRotatable() = default;
    virtual void Rotate() = 0;
};

class IQuestBlinkable {
public:
    virtual ~IQuestBlinkable() = default;
    virtual bool EnableBlinking() const = 0;
    virtual void SetEnableBlinking(bool enable) = 0;
    virtual void Blink() = 0;
};

class IQuestTimerEvents {
public:
    virtual ~IQuestTimerEvents() = default;
    virtual void InvokeEvent() = 0;
};

}  // namespace tuckaway
