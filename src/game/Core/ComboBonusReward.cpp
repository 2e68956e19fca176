/*
 * Names a combo bonus's kind, amount and required finds for `Fields`.
 */
#include "game/Core/ComboBonusReward.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void ComboBonusReward::Describe(Fields& fields)
{
    fields("DataType", DataType);
    fields("Count", Count);
    fields("ComboCount", ComboCount);
}

}  // namespace tuckaway
