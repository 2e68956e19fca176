/*
 * Builds a flower by colouring a fixed set of stem, leaf and petal renderers and switching off
 * those it doesn't need. CreateFlower runs when the look is chosen and again at each
 * "CreateFlower" mark, so every build must overwrite what the last one left. No renderers are made
 * or destroyed here.
 */
#include "game/Collectables/Kinds/CollectableFlower.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableFlower::Describe(Fields& fields)
{
    TimedItem::Describe(fields);
    fields("root", root);
    fields("petalRoot", petalRoot);
    fields("petalCenter", petalCenter);
    fields("stem", stem);
    fields("petals", petals);
    fields("stemLeaves", stemLeaves);
    fields("petalSprites", petalSprites);
    fields.Optional("petalCountRange", petalCountRange);
    fields("stemGradient", stemGradient);
    fields("petalGradient", petalGradient);
    fields.Optional("colorizeIndividually", colorizeIndividually);
}

void CollectableFlower::CreateFlower()
{
    CreateStem();
    CreatePetals();
}

void CollectableFlower::ResetItem()
{
    TimedItem::ResetItem();
    // A build may have switched off leaves and petals, so they are all switched on again before
    // the item is used anew.
    for (const auto* parts : {&petals, &stemLeaves}) {
        for (const Ref<SpriteRenderer>& part : *parts) {
            part->GetNode().SetActive(true);
        }
    }
}

Color CollectableFlower::GetGradientColor(const Gradient& from, float min, float max)
{
    return from.Evaluate(Random::Range(min, max));
}

void CollectableFlower::OnMark(const std::string& name, float)
{
    if (name == "CreateFlower") {
        CreateFlower();
    }
}

void CollectableFlower::CreateStem()
{
    constexpr float LostLeafChance = 0.2f;
    const Color color = GetGradientColor(stemGradient, _fullColorRange.x, _fullColorRange.y);
    stem->SetColor(color);
    for (const Ref<SpriteRenderer>& leaf : stemLeaves) {
        leaf->SetColor(color);
        // Each leaf is drawn for separately, so a stem may keep all its leaves or lose every one.
        leaf->GetNode().SetActive(!Random::Chance(LostLeafChance));
    }
}

void CollectableFlower::CreatePetals()
{
    const bool warmCenter = Random::Chance(0.5f);
    petalCenter->SetColor(PetalColor(warmCenter));
    // Takes the opposite half of the gradient from the centre, so that the petals stand out
    // against it.
    const Color shared = PetalColor(!warmCenter);
    const int count = Random::Range(petalCountRange[0], petalCountRange[1]);
    const Sprite sprite = Utils::GetRandomItemFrom(petalSprites);
    // The count must not be zero. Six petals stand 60 degrees apart, at 0, 60 and so on to 300.
    const float spacing = 360 / static_cast<float>(count);
    for (int index = 0; index < std::ssize(petals); ++index) {
        SpriteRenderer& petal = *petals[index];
        petal.GetNode().SetActive(index < count);
        if (index < count) {
            petal.SetSprite(sprite);
            // Coloured one by one, even petals are warm and odd ones cold, whatever the centre
            // took.
            petal.SetColor(colorizeIndividually ? PetalColor(index % 2 == 0) : shared);
            Rotation(petal.GetNode(), spacing * static_cast<float>(index));
        }
    }
    // Less than one spacing is enough, as a full step would bring the ring of petals back onto
    // itself.
    Rotation(*petalRoot, Random::Range(0.0f, spacing));
}

Color CollectableFlower::PetalColor(bool warm) const
{
    const Vec2 range = warm ? _wormColorRange : _coldColorRange;
    return GetGradientColor(petalGradient, range.x, range.y);
}

TUCKAWAY_COMPONENT(CollectableFlower);

}  // namespace tuckaway
