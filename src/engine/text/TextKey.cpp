/*
 * Reads an authored text key, null as empty, and fails the value unless the key is empty or
 * English has it.
 */
#include "engine/text/TextKey.h"

#include "engine/text/Localization.h"

namespace tuckaway {

void Codec<TextKey>::Read(const Value& value, TextKey& result, const Reading&)
{
    result.key = value.IsNull() ? "" : value.AsText();
    if (!result.key.empty() && !Localization::Current().TextsOf(Localization::English).contains(result.key)) {
        value.Fail("there is no English text for " + result.key);
    }
}

}  // namespace tuckaway
