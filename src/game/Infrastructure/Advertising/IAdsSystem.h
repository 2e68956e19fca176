#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/Core/AdsType.h"

namespace tuckaway {

class Fields;

/// The save block "Ads".
struct AdsModel {
    /// Rewarded adverts watched to their reward in the window that began at `RewardedTime`.
    int AdsCounter = 0;
    /// From when the delay before the next interstitial counts.
    DateTime InterstitialTime;
    DateTime RewardedTime;

    void Describe(Fields& fields);
};

/// The game's adverts. Ask for a rewarded one through `RewardedAdRequest`, which knows how to read the results.
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;

    /// True when an advert was started, not that it was watched; after false nothing follows. The outcome comes as
    /// `OnShowRewardedAds`, but for `GamePause`, which shows an interstitial and ends in `OnInterstitialEnded`.
    virtual Task<bool> ShowAdsFor(AdsType placement) = 0;

    Task<bool> ShowAdsForEnergy() { return ShowAdsFor(AdsType::Energy); }
    Task<bool> ShowAdsForHint() { return ShowAdsFor(AdsType::Hint); }
    Task<bool> ShowAdsForDailyQuest() { return ShowAdsFor(AdsType::DailyQuest); }
    Task<bool> ShowAdsForDailyQuestAddTime() { return ShowAdsFor(AdsType::DailyQuestAddTime); }
    Task<bool> ShowAdsForGamePause() { return ShowAdsFor(AdsType::GamePause); }
    Task<bool> ShowAdsForOrderDoubleReward() { return ShowAdsFor(AdsType::OrderDoubleReward); }
    Task<bool> ShowAdsForLevelUpDoubleReward() { return ShowAdsFor(AdsType::LevelUpDoubleReward); }
    Task<bool> ShowAdsForQuestSkipTime() { return ShowAdsFor(AdsType::QuestTimeSkip); }

    /// The advert between two scenes. True when it was started; `OnInterstitialEnded` then follows on a later frame.
    virtual bool ShowInterstitial() = 0;
    virtual void ShowStartInterstitial(bool needShow) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual const AdsModel& Model() const = 0;
    virtual void SetModel(AdsModel model) = 0;

    /// Restarts the delay before the next interstitial.
    virtual void ClearInterstitialTime() = 0;
    /// Whether the cap allows another rewarded advert. It opens a new window when the last one has run out.
    virtual bool AdsAvailable() = 0;
    virtual bool InterstitialAvailable() = 0;
    virtual void LoadAds() = 0;

    /// The model changed and needs saving.
    Event<> Changed;
    Event<> NoAvailableAds;
    Event<bool> ShowAdsFader;
    /// True at the reward, and false when the advert closes or fails: one watched to its end raises both.
    Event<AdsType, bool> OnShowRewardedAds;
    /// False when it could not be displayed.
    Event<bool> OnInterstitialEnded;
};

}  // namespace tuckaway
