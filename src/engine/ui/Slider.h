#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

/// A bar that shows a value within a range. Its fill stretches from the left over that share of the fill's parent.
class Slider final : public Widget {
public:
    void Describe(Fields& fields) override;

    float GetValue() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    float MinValue() const { return _min; }
    void SetMinValue(float min);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

protected:
    void OnBuilt() override;
    void Arrange() override;

private:
    Ref<RectTransform> _fill;
    /// Rides on the end of the fill.
    Ref<RectTransform> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace tuckaway
