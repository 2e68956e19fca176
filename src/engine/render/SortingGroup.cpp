/*
 * Clears the kept group of each sortable on the node and below when this group is enabled or
 * disabled, so that the next drawing looks it up anew.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void SortingGroup::SetSortAtRoot(bool atRoot)
{
    _sortAtRoot = atRoot;
    // Only its own group hangs on this flag; its members still sort within it.
    _groupIsKnown = false;
}

void SortingGroup::Describe(Fields& fields)
{
    Sortable::Describe(fields);
    fields.Optional("sortAtRoot", _sortAtRoot);
}

void SortingGroup::Regroup()
{
    for (Sortable* member : GetNode().GetAllInChildren<Sortable>(true)) {
        member->_groupIsKnown = false;
    }
}

TUCKAWAY_COMPONENT(SortingGroup);

}  // namespace tuckaway
