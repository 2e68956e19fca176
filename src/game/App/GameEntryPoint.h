#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class AnalyticsService;
class Application;
class INotificationService;
class PlayerInfo;
class StateMashine;
class UserConsentManager;

/// Starts the game: consent first, then analytics with the remote configuration, and only then the flow.
/// It also settles energy and notifications whenever the player leaves or comes back.
class GameEntryPoint final : public Component {
public:
    GameEntryPoint(Application& application, UserConsentManager& consent, StateMashine& stateMashine,
                   AnalyticsService& analytics, INotificationService& notifications, PlayerInfo& playerInfo);

private:
    void OnCreated() override;
    void OnConsentFinished();
    void AnalyticsInitialized();
    void OnFocusChanged(bool hasFocus);

    Application& _application;
    UserConsentManager& _consent;
    StateMashine& _stateMashine;
    AnalyticsService& _analytics;
    INotificationService& _notifications;
    PlayerInfo& _playerInfo;
};

}  // namespace tuckaway
