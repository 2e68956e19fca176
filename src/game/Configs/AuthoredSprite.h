#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace tuckaway {

/// A picture as a configuration names it. It is a `Sprite` like any other once `ConfigsInstaller` has looked the name
/// up, and no picture before that, so the rules of the game can run without any art.
struct AuthoredSprite : Sprite {
    std::string authoredName;
};

}  // namespace tuckaway
