#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Image;

/// The blinking frame around the calendar's chosen day.
class CalendarSelector final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

private:
    Ref<Node> _root;
    Ref<Image> _frame;
    Tween _blink;
};

}  // namespace tuckaway
