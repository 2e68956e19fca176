#pragma once

#include "engine/data/Fields.h"

namespace tuckaway {

/// An authored field that names a text. A key that English lacks is a content error.
struct TextKey {
    std::string key;

    operator std::string_view() const { return key; }
};

template <>
struct Codec<TextKey> {
    static void Read(const Value& value, TextKey& result, const Reading& reading);
};

}  // namespace tuckaway
