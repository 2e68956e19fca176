#pragma once

#include "engine/input/PointerRouter.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineTest.h"

namespace tuckaway {

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

MATCHER_P2(IsAt, x, y, "")
{
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.6f;
}

/// A screen of 1080 by 1920, and a finger.
class WidgetTest : public EngineTest {
protected:
    /// Puts these children on a new canvas, and runs a frame.
    Node& Show(const std::string& children)
    {
        Node& canvas = Make("canvas: 0\nchildren:\n" + children);
        Step();
        return canvas;
    }

    template <class T = Node>
    T& Find(std::string_view name)
    {
        const Ref<Node> node = engine.Scenes().Persistent().Root().Find(name);
        if constexpr (std::is_same_v<T, Node>) {
            return *node;
        } else {
            return node->Get<T>();
        }
    }

    void Tap(Vec2 point)
    {
        pointers.Press(0, point);
        Run(0.1);
        pointers.Release(0, point);
        Step();
    }

    /// Over ten frames. With `rest` the finger stops before it lifts, so nothing is flung.
    void Drag(Vec2 from, Vec2 to, bool rest = true)
    {
        pointers.Press(0, from);
        for (int frame = 1; frame <= 10; ++frame) {
            pointers.Move(0, Lerp(from, to, static_cast<float>(frame) / 10));
            Step();
        }
        Run(rest ? 1 : 0);
        pointers.Release(0, to);
    }

    UiRoot& ui = Get<UiRoot>();
    PointerRouter& pointers = Get<PointerRouter>();
};

}  // namespace tuckaway
