/*
 * Arms one offer per Reset, reports the first answer to it and turns the advert's outcome into an
 * event. Reset has to come before ReportDecision, as it supplies both the flag and the subject
 * that is sent.
 */
#include "game/UI/Popups/RewardsPanels/DoubleRewardOffer.h"

#include <utility>

namespace tuckaway {

DoubleRewardOffer::DoubleRewardOffer(IAdsSystem& adsSystem, AdsType placement, AnalyticsService& analyticsService,
                                     std::string eventId)
    : _request(adsSystem, placement), _analyticsService(analyticsService), _eventId(std::move(eventId))
{}

void DoubleRewardOffer::Reset(bool offered, AnalyticsParameters subject)
{
    _needAnalytics = offered;
    _subject = std::move(subject);
}

void DoubleRewardOffer::ReportDecision(bool agree)
{
    // The exchange clears the flag as it is read, so a second call, or one after Reset(false),
    // sends nothing.
    if (std::exchange(_needAnalytics, false)) {
        _subject.Set("agree", agree);
        _analyticsService.SendMobileEvent(_eventId, _subject);
    }
}

Task<bool> DoubleRewardOffer::ShowAds()
{
    return _request.Show([this](bool rewarded) { (rewarded ? Earned : Missed).Raise(); });
}

}  // namespace tuckaway
