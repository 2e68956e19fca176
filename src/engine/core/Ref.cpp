#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tuckaway {

void ThrowNullRef(std::string_view typeName)
{
    throw std::logic_error(fmt::format("a {} was used that is missing or destroyed", typeName));
}

}  // namespace tuckaway
