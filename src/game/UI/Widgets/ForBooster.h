#pragma once

#include "game/Core/BoosterType.h"

#include <stdexcept>

namespace tuckaway {

/// The one of the three that stands for the booster.
template <class T>
T ForBooster(BoosterType boosterType, T hint, T compass, T magnet)
{
    switch (boosterType) {
    case BoosterType::Hint:
        return hint;
    case BoosterType::Compas:
        return compass;
    case BoosterType::Magnet:
        return magnet;
    }
    throw std::out_of_range("boosterType");
}

}  // namespace tuckaway
