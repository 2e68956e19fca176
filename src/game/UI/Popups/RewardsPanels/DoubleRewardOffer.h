#pragma once

#include "engine/core/Event.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"

namespace tuckaway {

/// A popup's offer to pay its reward a second time for an advert.
class DoubleRewardOffer final : public Object {
public:
    DoubleRewardOffer(IAdsSystem& adsSystem, AdsType placement, AnalyticsService& analyticsService,
                      std::string eventId);

    /// Starts a showing, with or without the offer. `subject` tells analytics what would be doubled.
    void Reset(bool offered, AnalyticsParameters subject);
    /// Only the first decision on an offer is reported.
    void ReportDecision(bool agree);
    /// False when there is no advert to show. Otherwise one of the two events follows.
    Task<bool> ShowAds();

    Event<> Earned;
    /// The advert was closed early, or failed.
    Event<> Missed;

private:
    RewardedAdRequest _request;
    AnalyticsService& _analyticsService;
    std::string _eventId;
    AnalyticsParameters _subject;
    bool _needAnalytics = false;
};

}  // namespace tuckaway
