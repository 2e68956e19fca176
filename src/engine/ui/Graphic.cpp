/*
 * Reads the colour and the blocking switch, and catches points in its rectangle only while
 * blocking is on.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void Graphic::Describe(Fields& fields)
{
    fields.Optional("color", _color);
    fields.Optional("blocks", _blocks);
}

bool Graphic::Catches(Vec2 point) const
{
    return _blocks && GetRectTransform().LocalRect().Contains(point);
}

}  // namespace tuckaway
