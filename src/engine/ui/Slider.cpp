/*
 * Shows a value through anchors: the fill's right anchor and the handle sit at the value's share
 * of the range. Setters request an arrange, and Arrange places both.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void Slider::Describe(Fields& fields)
{
    fields("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
}

void Slider::SetValue(float value)
{
    // NaN becomes the minimum, which also wins while the minimum is above the maximum.
    value = std::isnan(value) ? _min : std::max(_min, std::min(value, _max));
    if (std::exchange(_value, value) != value) {
        RequestArrange();
    }
}

void Slider::SetMinValue(float min)
{
    _min = min;
    SetValue(_value);
    // The share changes even when the value doesn't.
    RequestArrange();
}

void Slider::SetMaxValue(float max)
{
    _max = max;
    SetValue(_value);
    RequestArrange();
}

void Slider::OnBuilt()
{
    Widget::OnBuilt();
    RequestArrange();
}

void Slider::Arrange()
{
    const float share = NormalizedValue();
    if (_fill) {
        _fill->SetAnchors({{0, 0}, {share, 1}});
    }
    if (_handle) {
        _handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
    }
}

TUCKAWAY_COMPONENT(Slider);

}  // namespace tuckaway
