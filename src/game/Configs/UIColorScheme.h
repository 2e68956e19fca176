#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"

#include <string>

namespace tuckaway {

class Fields;

/// Which of the palette's colours an element takes. `Custom` keeps its own.
TUCKAWAY_ENUM(UIColor, Custom, Primary, Secondary, Positive, Negative, Special, Neutral);

/// The palette of the tinted screen elements.
class UIColorScheme {
public:
    using UIColor = tuckaway::UIColor;

    void Describe(Fields& fields);

    Color primary{0, 0, 0, 0};
    Color secondary{0, 0, 0, 0};
    Color positive{0, 0, 0, 0};
    Color negative{0, 0, 0, 0};
    Color special{0, 0, 0, 0};
    Color neutral{1, 1, 1, 1};

private:
    std::string paletteName = "UIFirst";
};

}  // namespace tuckaway
