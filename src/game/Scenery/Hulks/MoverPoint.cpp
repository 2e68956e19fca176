/*
 * Tints the point's sprite with its authored colour on the first frame. The label reaches the text
 * only through `UpdateLabel`, which does nothing where no text is set.
 */
#include "game/Scenery/Hulks/MoverPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void MoverPoint::Describe(Fields& fields)
{
    fields("_sprite", _sprite);
    fields.Optional("_color", _color);
    fields.Optional("_text", _text);
    fields.Optional("_label", _label);
}

void MoverPoint::UpdateLabel()
{
    if (_text) {
        _text->SetText(_label);
    }
}

void MoverPoint::OnFirstFrame()
{
    // Full opacity is forced, so a colour authored with zero alpha still shows.
    _sprite->SetColor(_color.WithAlpha(1));
}

TUCKAWAY_COMPONENT(MoverPoint);

}  // namespace tuckaway
