#pragma once

#include "engine/render/Sortable.h"

namespace tuckaway {

/// Makes all that is drawn on its node and below sort as one thing, as the parts of a person must.
class SortingGroup final : public Sortable {
public:
    explicit SortingGroup(Stage& stage) : Sortable(stage) {}

    /// It ignores any group above it.
    bool SortsAtRoot() const { return _sortAtRoot; }
    void SetSortAtRoot(bool atRoot);

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { Regroup(); }
    void OnDisabled() override { Regroup(); }
    void Regroup();

    bool _sortAtRoot = false;
};

}  // namespace tuckaway
