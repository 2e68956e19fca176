#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tuckaway {

/// Children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

protected:
    void Arrange() override;

private:
    Vec2 _cell;
    /// With none, as many as fit.
    int _columns = 0;
    bool _centerLastRow = false;
};

}  // namespace tuckaway
