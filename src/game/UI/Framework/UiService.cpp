/*
 * Keeps the views in one map from exact type to untyped pointer; the header's templates erase the
 * type going in and restore it coming out.
 */
#include "game/UI/Framework/UiService.h"

#include "engine/core/Log.h"

namespace tuckaway {

void UiService::Add(TypeId type, void* view)
{
    if (!_views.try_emplace(type, view).second) {
        Log::Error("UIService ERROR ::: {} IS ALREADY", *type);
    }
}

void* UiService::Find(TypeId type) const
{
    const auto found = _views.find(type);
    if (found == _views.end()) {
        throw std::out_of_range(fmt::format("the view {} is not registered", *type));
    }
    return found->second;
}

}  // namespace tuckaway
