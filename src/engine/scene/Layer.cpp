/*
 * Numbers layer names in order of first use, so equal names share an index.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <string>

namespace tuckaway {
namespace {

std::deque<std::string>& Names()
{
    // "Default" must come first: a default-made `Layer` has index 0.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name)
{
    auto& names = Names();
    _index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    if (_index == std::ssize(names)) {
        names.emplace_back(name);
    }
}

std::string_view Layer::Name() const
{
    return Names()[_index];
}

}  // namespace tuckaway
