#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

/// A widget that draws something in a colour. Pointers go through it unless it is set to block them.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;
    bool Catches(Vec2 point) const override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool BlocksPointer() const { return _blocks; }
    void SetBlocksPointer(bool blocks) { _blocks = blocks; }

private:
    Color _color;
    bool _blocks = false;
};

}  // namespace tuckaway
