#pragma once

#include "game/Infrastructure/UserInput/UiCanvasUserInput.h"

namespace tuckaway {

/// One finger drags and two pinch. Lifting any finger forgets them all, so that the end of a pinch is no drag.
class UiCanvaseTouchUserInput final : public UiCanvasUserInput {
public:
    void Clear() override { _pointers.clear(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    struct PointerData {
        int Id = 0;
        Vec2 Position;
    };

    PointerData* Find(int id);

    std::vector<PointerData> _pointers;
    float previousZoom = 0;
};

}  // namespace tuckaway
