#pragma once

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

#include <string>

namespace tuckaway {

/// A picture as a configuration names it. It is a `Sprite` like any other once `ConfigsInstaller` has looked the name
/// up, and no picture before that, so the rules of the game can run without any art.
struct AuthoredSprite : Sprite {
    std::string authoredName;
};

template <>
struct Codec<AuthoredSprite> {
    static void Read(const Value& value, AuthoredSprite& sprite, const Reading&)
    {
        sprite.authoredName = value.AsText();
    }
    static Value Write(const AuthoredSprite& sprite) { return sprite.authoredName; }
};

}  // namespace tuckaway
