/*
 * Settles the sprite lists first and touches the renderers last. A random type replaces lists in
 * the choices, then the outfit of the dress code does the same, so the outfit wins where both name
 * a choice. Only then is each choice applied.
 */
#include "game/Scenery/CharacterStylization/Wardrobe.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void Wardrobe::Choice::Describe(Fields& fields)
{
    fields("renderers", renderers);
    fields.Optional("sprites", sprites);
    fields.Optional("colors", colors);
}

void Wardrobe::Choice::Apply() const
{
    // Both indices are drawn once, before the loop, so that all the renderers match. An index goes
    // unused if its list is empty.
    const int sprite = Random::Index(sprites);
    const int color = Random::Index(colors);
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (!sprites.empty()) {
            renderer->SetSprite(sprites[sprite]);
        }
        if (!colors.empty()) {
            renderer->SetColor(colors[color]);
        }
    }
}

void Wardrobe::Describe(Fields& fields)
{
    fields("choices", _choices);
    fields.Optional("types", _types);
    fields.Optional("outfits", _outfits);
}

void Wardrobe::OnCreated()
{
    if (!_types.empty()) {
        Change(Random::Element(_types));
    }
    if (const auto* dressCode = GetNode().GetInParents<DressCode>()) {
        // An outfit without an entry gets an empty one from `[]`, which changes nothing.
        Change(_outfits[dressCode->GetOutfit()]);
    }
    for (const auto& [name, choice] : _choices) {
        choice.Apply();
    }
}

void Wardrobe::Change(const Changes& changes)
{
    for (const auto& [name, sprites] : changes) {
        // The name must already be among the choices, since `at` throws otherwise.
        _choices.at(name).sprites = sprites;
    }
}

TUCKAWAY_COMPONENT(Wardrobe);

}  // namespace tuckaway
