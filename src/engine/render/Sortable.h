#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class SortingGroup;
class Stage;

/// Something with a place in the order of drawing. A higher sorting order is in front; of equal ones, that whose
/// origin is lower on the map. Within a `SortingGroup` height does not count: of equals, the later made is in front.
class Sortable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Added to its height on the map, for sorting alone.
    void SetSortOffset(float offset) { _sortOffset = offset; }

    void Describe(Fields& fields) override;

protected:
    explicit Sortable(Stage& stage);

    void OnParentChanged() override { _groupIsKnown = false; }

private:
    friend class SortingGroup;
    friend class Stage;

    /// The nearest enabled group that it sorts within.
    const SortingGroup* Group() const;
    float SortingHeight() const { return GetNode().Position().y + _sortOffset; }

    int _sortingOrder = 0;
    float _sortOffset = 0;
    std::uint64_t _serial;
    mutable const SortingGroup* _group = nullptr;
    mutable bool _groupIsKnown = false;
};

}  // namespace tuckaway
