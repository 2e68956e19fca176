#pragma once

namespace tuckaway {

class GameConfiguration;

/// The two moments at which an interstitial can be armed. The numbers are those of the remote switch.
enum class InterstitialTiming {
    /// As a level starts, so that it shows when the player leaves the town for it.
    BeforeLevel = 0,
    /// As a level's result closes, so that it shows when the player leaves the level.
    AfterOrder = 1,
};

/// When an interstitial may follow: only at the moment that the configuration's switch names, and only once more
/// orders are completed than it asks.
class InterstitialPolicy {
public:
    explicit InterstitialPolicy(const GameConfiguration& configuration) : _configuration(configuration) {}

    bool IsTimedAt(InterstitialTiming timing) const;
    bool Allows(InterstitialTiming timing, int completedOrders) const;

private:
    const GameConfiguration& _configuration;
};

}  // namespace tuckaway
