/*
 * Groups sprites into one list per kind of body part and registers each list with `Fields` under a
 * key spelled like its member. Heads and bodies have separate front and back lists, while arms and
 * legs have a single list each. No sprite is chosen here; that is left to whoever reads the lists.
 */
#pragma once

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace tuckaway {

/// The pictures that a jointed figure can be dressed from.
struct CharacterStyleAsset {
    std::vector<Sprite> faces;
    std::vector<Sprite> headFront;
    std::vector<Sprite> headBack;
    std::vector<Sprite> headAccessories;
    std::vector<Sprite> bodyTop;
    std::vector<Sprite> bodyFront;
    std::vector<Sprite> bodyBack;
    std::vector<Sprite> arms;
    std::vector<Sprite> hips;
    std::vector<Sprite> legs;
    std::vector<Sprite> accessories;

    void Describe(Fields& fields)
    {
        fields("faces", faces);
        fields("headFront", headFront);
        fields("headBack", headBack);
        fields("headAccessories", headAccessories);
        fields("bodyTop", bodyTop);
        fields("bodyFront", bodyFront);
        fields("bodyBack", bodyBack);
        fields("arms", arms);
        fields("hips", hips);
        fields("legs", legs);
        fields("accessories", accessories);
    }
};

}  // namespace tuckaway
