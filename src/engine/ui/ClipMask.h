#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

/// What reaches out of its rectangle is neither seen nor touched.
class ClipMask final : public Widget {
public:
    void Modify(WidgetState& state) const override;
};

}  // namespace tuckaway
