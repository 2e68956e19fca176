#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tuckaway {

class Node;
class UiRoot;

/// The node whose handlers a press at that point would go to, or null.
Node* PressTargetAt(UiRoot& ui, Vec2 screenPoint);

/// Takes the mouse and the fingers, in screen units, from the window or from a test, and hands them to the widgets.
class PointerRouter {
public:
    /// A press that moves less than this is a tap.
    static constexpr float DragThreshold = 20;

    static constexpr int MouseId(PointerButton button) { return -1 - static_cast<int>(button); }
    static constexpr int LeftMouseId = -1;

    explicit PointerRouter(UiRoot& ui) : _ui(ui) {}

    /// `pointerId` is a finger's number or a `MouseId`.
    void Press(int pointerId, Vec2 position);
    /// Does nothing for a pointer that is not down.
    void Move(int pointerId, Vec2 position);
    void MoveMouse(Vec2 position);
    void Release(int pointerId, Vec2 position);
    void Wheel(Vec2 position, Vec2 notches);
    /// Ends every press without a click, as when the window loses focus.
    void CancelAll();

    bool IsDown(int pointerId) const { return _pointers.contains(pointerId); }
    /// Where it last moved to.
    Vec2 MousePosition() const { return _mousePosition; }
    /// Asks the window to hide the system's cursor, or to show it again.
    void HideCursor(bool hidden) { _cursorHidden = hidden; }
    bool IsCursorHidden() const { return _cursorHidden; }

    void SetBackKey(bool down);
    bool IsBackKeyDown() const { return _backKeyDown; }
    /// Whether it went down or up in this frame.
    bool BackKeyChanged() const;

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool isTap = true;
    };

    void End(int pointerId, bool cancelled);

    UiRoot& _ui;
    std::map<int, Pointer> _pointers;
    Vec2 _mousePosition;
    bool _cursorHidden = false;
    bool _backKeyDown = false;
    std::optional<std::int64_t> _backKeyFrame;
};

}  // namespace tuckaway
