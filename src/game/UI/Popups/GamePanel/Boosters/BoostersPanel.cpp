/*
 * Hands counts, visibility and effects to the icon of the given booster type, and merges the
 * clicks of all icons into one event. IconOf is the single place that maps a type to its icon, and
 * calls that take a type go through it.
 */
#include "game/UI/Popups/GamePanel/Boosters/BoostersPanel.h"

#include "engine/scene/Authoring.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Popups/GamePanel/Boosters/BoosterIcon.h"
#include "game/UI/Widgets/ForBooster.h"

namespace tuckaway {

void BoostersPanel::Describe(Fields& fields)
{
    fields("_hintBoosterIcon", _hintBoosterIcon);
    fields("_compasBoosterIcon", _compasBoosterIcon);
    fields("_magnetBoosterIcon", _magnetBoosterIcon);
}

void BoostersPanel::Init(int boosterHintCount, int boosterCompasCount, int boosterMagnetCount, const Tutorial& tutorial,
                         bool hintsTutorialActiveInConfig)
{
    // Hint counts as taught from the start, so its badge doesn't depend on the tutorial.
    _hintBoosterIcon->Init(BoosterType::Hint, boosterHintCount, true);
    // With the hints tutorial off in the config, the lesson counts as done. With it on, the count
    // stays hidden until the compass level is complete; the magnet below follows the same rule
    // with its own level.
    _compasBoosterIcon->Init(BoosterType::Compas, boosterCompasCount,
                             !hintsTutorialActiveInConfig || tutorial.CompassLevelComplete());
    _magnetBoosterIcon->Init(BoosterType::Magnet, boosterMagnetCount,
                             !hintsTutorialActiveInConfig || tutorial.MagnetLevelComplete());
}

void BoostersPanel::UpdateBoostersCount(BoosterType boosterType, int count)
{
    IconOf(boosterType).SetCount(count, true);
}

Vec2 BoostersPanel::GetBoosterPosition(BoosterType boosterType) const
{
    return IconOf(boosterType).GetNode().Position();
}

void BoostersPanel::ShowBoosters(bool boosterHintShow, bool boosterCompasShow, bool boosterMagnetShow)
{
    _hintBoosterIcon->Show(boosterHintShow);
    _compasBoosterIcon->Show(boosterCompasShow);
    _magnetBoosterIcon->Show(boosterMagnetShow);
}

void BoostersPanel::UpdateBoosterCooldown(BoosterType boosterType, float progress)
{
    // The icon is looked up before the type is compared, so an unknown type throws here too, while
    // Hint and Magnet are accepted and do nothing.
    if (BoosterIcon& icon = IconOf(boosterType); boosterType == BoosterType::Compas) {
        icon.UpdateCooldown(progress);
    }
}

void BoostersPanel::BlinkBoostersIcon(BoosterType boosterType)
{
    if (BoosterIcon& icon = IconOf(boosterType); boosterType == BoosterType::Hint) {
        icon.Blink();
    }
}

void BoostersPanel::OnCreated()
{
    // Goes through the enum itself, so a booster type added there also needs an icon in IconOf, or
    // creating the panel throws.
    for (const BoosterType type : MembersOf<BoosterType>()) {
        IconOf(type).OnClick.Forward(this, OnBoosterClick);
    }
}

BoosterIcon& BoostersPanel::IconOf(BoosterType boosterType) const
{
    return *ForBooster(boosterType, _hintBoosterIcon, _compasBoosterIcon, _magnetBoosterIcon);
}

TUCKAWAY_COMPONENT(BoostersPanel);

}  // namespace tuckaway
