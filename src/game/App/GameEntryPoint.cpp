/*
 * Chains the start-up steps through callbacks, each step beginning the next: consent,
 * notifications and analytics, then the state machine. Focus changes are handled separately from
 * that chain, from creation onwards.
 */
#include "game/App/GameEntryPoint.h"

#include "engine/Application.h"
#include "engine/scene/Authoring.h"
#include "game/App/GameStateMachine/StateMashine.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/Consent/UserConsentManager.h"
#include "game/Infrastructure/MobileNotifications/INotificationService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

namespace tuckaway {
namespace {

constexpr int TargetFrameRate = 100;

}  // namespace

GameEntryPoint::GameEntryPoint(Application& application, UserConsentManager& consent, StateMashine& stateMashine,
                               AnalyticsService& analytics, INotificationService& notifications, PlayerInfo& playerInfo)
    : _application(application), _consent(consent), _stateMashine(stateMashine), _analytics(analytics),
      _notifications(notifications), _playerInfo(playerInfo)
{}

void GameEntryPoint::OnCreated()
{
    _application.SetTargetFrameRate(TargetFrameRate);
    _application.FocusChanged.Subscribe(this, &GameEntryPoint::OnFocusChanged);
    _consent.StartFlow([self = Ref<GameEntryPoint>(this)] { self->OnConsentFinished(); });
}

void GameEntryPoint::OnConsentFinished()
{
    _notifications.Init();
    // Subscribed before the call, so the event is not missed even if it is raised during
    // `Initialize`.
    _analytics.Initialized.Subscribe(this, &GameEntryPoint::AnalyticsInitialized);
    _analytics.Initialize();
}

void GameEntryPoint::AnalyticsInitialized()
{
    // One raise is enough: a later one must not start the state machine again.
    _analytics.Initialized.Unsubscribe(this);
    _stateMashine.Initalize();
}

void GameEntryPoint::OnFocusChanged(bool hasFocus)
{
    if (hasFocus) {
        _playerInfo.RestoreEnergy();
        _notifications.Clear();
    } else {
        _playerInfo.NeedSave();
    }
    // Runs on both leaving and returning. On a return, energy is restored and the old
    // notifications are cleared first, so the new ones are made from the restore time as it stands
    // afterwards.
    _notifications.RecreateNotifications(_playerInfo.GetLastRestoreTime());
}

TUCKAWAY_COMPONENT(GameEntryPoint);

}  // namespace tuckaway
