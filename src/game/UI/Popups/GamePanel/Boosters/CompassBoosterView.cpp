/*
 * Turns an arrow towards a screen point and fades it when the point is close.
 */
#include "game/UI/Popups/GamePanel/Boosters/CompassBoosterView.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"

namespace tuckaway {

void CompassBoosterView::Describe(Fields& fields)
{
    fields("_arrow", _arrow);
    fields.Optional("alphaDistance", alphaDistance);
    fields("_arrowBody", _arrowBody);
}

void CompassBoosterView::Show()
{
    GetNode().SetActive(true);
    _arrow->SetAlpha(1);
}

void CompassBoosterView::Hide()
{
    GetNode().SetActive(false);
}

bool CompassBoosterView::LookAtPosition(Vec2 position, float)
{
    const Vec2 way = position - GetPosition();
    // Squared lengths save a root: 2500 stands for 50 units. An offset of (30, 30) gives 1800 and
    // is near; (50, 0) gives exactly 2500 and is not.
    const bool near = way.SqrLength() < static_cast<float>(alphaDistance);
    _arrow->SetAlpha(near ? 0.5f : 1);
    _arrowBody->SetRotation(way.Angle() - 90);
    return near;
}

TUCKAWAY_COMPONENT(CompassBoosterView);

}  // namespace tuckaway
