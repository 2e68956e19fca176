/*
 * Registers the infrastructure services with the container, some under the interface through which
 * others ask for them, and then activates event analytics. Most bindings name just a type, while
 * two consent bindings supply a function that builds the object. The activation at the end is the
 * one place here that takes services out of the container directly.
 */
#include "game/Infrastructure/InfrastructureInstaller.h"

#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/container/Container.h"
#include "engine/data/ContentFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/Configs/AudioConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/NotificationDataConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "game/Infrastructure/Advertising/MediationAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsBackendService.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/Analytics/AttributionAnalyticsService.h"
#include "game/Infrastructure/Analytics/EventAnalyticsActivator.h"
#include "game/Infrastructure/Consent/UserConsentContext.h"
#include "game/Infrastructure/Consent/UserConsentManager.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"
#include "game/Infrastructure/MobileNotifications/NotificationService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/Review/StoreReviewService.h"
#include "game/Infrastructure/SoundManager/SoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"

namespace tuckaway {

void InstallInfrastructure(Container& container)
{
    container.Bind<PlayerInfo>();
    container.Bind<SoundManager>().As<ISoundManager>().Eagerly();
    container.Bind<AndroidMediationAdsSystem>().As<IAdsSystem>().Eagerly();
    container.Bind<TimeService>();
    container.Bind<StoreReviewService>();
    container.Bind<AnalyticsBackendService>();
    container.Bind<AttributionAnalyticsService>();
    container.Bind<AnalyticsService>();
    container.Bind<NotificationService>().As<INotificationService>();

    // Needs its own function because the settings are read from a file by Load, which finds the
    // content folder through the container. ContentFolder must therefore be bound by the time the
    // settings are made.
    container.Bind<UserConsentSettings>(
        [](Container& services) { return std::make_unique<UserConsentSettings>(UserConsentSettings::Load(services)); });
    container.Bind<UserConsentContext>();
    // The manager receives the container itself, since which steps it has to create is known only
    // once the settings have been read.
    container.Bind<UserConsentManager>(
        [](Container& services) { return std::make_unique<UserConsentManager>(services); });

    // These two are fetched during installation and are not bound above, so the caller must have
    // bound both before calling this function.
    EventAnalyticsActivator::Activate(container.Get<IMobileAnalytics>(), container.Get<ServiceKeys>());
}

}  // namespace tuckaway
