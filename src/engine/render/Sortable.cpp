/*
 * Looks up which group a sortable sorts within and keeps the answer until a flag is cleared, which
 * happens when the node is moved, or a group above is enabled or disabled.
 */
#include "engine/render/Sortable.h"

#include "engine/data/Fields.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Stage.h"

namespace tuckaway {

Sortable::Sortable(Stage& stage) : _serial(stage.NextSerial()) {}

void Sortable::Describe(Fields& fields)
{
    fields.Optional("order", _sortingOrder);
    fields.Optional("sortOffset", _sortOffset);
}

const SortingGroup* Sortable::Group() const
{
    if (!std::exchange(_groupIsKnown, true)) {
        _group = nullptr;
        for (const Node* node = &GetNode(); node && !_group; node = node->Parent()) {
            const SortingGroup* group = node->TryGet<SortingGroup>();
            // A group meets itself here, as the walk starts on its own node. One that sorts at the
            // root stops there, with no group; any other goes on to its ancestors, passing over
            // disabled groups.
            if (group == this && group->SortsAtRoot()) {
                break;
            }
            _group = group && group != this && group->IsEnabled() ? group : nullptr;
        }
    }
    return _group;
}

}  // namespace tuckaway
