#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/BoosterType.h"

namespace tuckaway {

class BoosterIcon;
class Tutorial;

/// The three booster buttons. A type that is none of them is a `std::out_of_range`.
class BoostersPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int boosterHintCount, int boosterCompasCount, int boosterMagnetCount, const Tutorial& tutorial,
              bool hintsTutorialActiveInConfig);
    /// Shows the badge even before the booster's lesson.
    void UpdateBoostersCount(BoosterType boosterType, int count);
    Vec2 GetBoosterPosition(BoosterType boosterType) const;
    void ShowBoosters(bool boosterHintShow, bool boosterCompasShow, bool boosterMagnetShow);
    /// Only the compass runs for a time.
    void UpdateBoosterCooldown(BoosterType boosterType, float progress);
    /// Only the hint blinks.
    void BlinkBoostersIcon(BoosterType boosterType);

    Event<BoosterType> OnBoosterClick;

private:
    void OnCreated() override;
    BoosterIcon& IconOf(BoosterType boosterType) const;

    Ref<BoosterIcon> _hintBoosterIcon;
    Ref<BoosterIcon> _compasBoosterIcon;
    Ref<BoosterIcon> _magnetBoosterIcon;
};

}  // namespace tuckaway
