/*
 * Names the order list `_orders` to `Fields`, as `OrdersConfig` does.
 */
#include "game/Configs/OldOrderConfig.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void OldOrderConfig::Describe(Fields& fields)
{
    fields("_orders", _orders);
}

}  // namespace tuckaway
