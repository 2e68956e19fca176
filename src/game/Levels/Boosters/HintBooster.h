#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Levels/Boosters/BaseBooster.h"

namespace tuckaway {

class ICollectable;
class TimeService;

/// Flies the camera to the nearest item and rings it. Showing the same item again is free, and a player with no hint
/// left is offered an advert for one.
class HintBooster final : public BaseBooster {
public:
    HintBooster(const Services& services, IAdsSystem& adsSystem, const TimeService& timeService);

    void Show() override;
    void Update() override;
    void ItemCollected() override;

private:
    Task<> PointOut(Ref<ICollectable> item);
    void OfferAdvert();

    const TimeService& _timeService;
    RewardedAdRequest _hintAd;
    DateTime _blinkTime;
};

}  // namespace tuckaway
