#pragma once

#include "engine/core/Ambient.h"

#include <cstdint>
#include <iterator>

namespace tuckaway {

/// A seeded sequence that is the same on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// Includes `min` and excludes `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Includes both ends.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The one generator behind every draw of the game, so that a run repeats exactly from its seed.
class Random final : public Ambient<Random> {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    static int Range(int min, int max) { return Current()._generator.Range(min, max); }
    static float Range(float min, float max) { return Current()._generator.Range(min, max); }
    static float Value() { return Range(0.0f, 1.0f); }
    static bool Chance(float probability) { return Value() < probability; }

    template <class List>
    static int Index(const List& list)
    {
        return Range(0, static_cast<int>(std::size(list)));
    }

    /// Throws when the list is empty.
    template <class List>
    static decltype(auto) Element(List& list)
    {
        return list.at(Index(list));
    }

    template <class List>
    static void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    Generator _generator;
};

}  // namespace tuckaway
