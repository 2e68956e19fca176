/*
 * Wires the desktop services into the container. The order matters at the top: the options come
 * first, then the data folder with its lock and log, then the preference store that needs the
 * lock. The other services are bound after that and not asked for here.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/container/Container.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBrowser.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopDaytime.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

namespace {

/// Made before all else and so destroyed after it. The lock comes first, or a second game would write into the log of
/// the one that is running.
class DataFolder {
public:
    // If the lock throws, the body does not run and the log is left untouched.
    explicit DataFolder(const Options& options) : _lock(options.dataDir)
    {
        try {
            Log::OpenFile(options.dataDir / "tuckaway.log");
        } catch (const std::exception& error) {
            // Callers get the same type of error for a log that cannot be written as for an
            // unusable folder. The lock, already made, is released as the constructor fails.
            throw StorageError(fmt::format("cannot write the log: {}", error.what()));
        }
    }

    // This body runs before the members are destroyed, so the log closes while the folder is still
    // locked.
    ~DataFolder() { Log::CloseFile(); }

    const FolderLock& Lock() const { return _lock; }

private:
    FolderLock _lock;
};

}  // namespace

void InstallDesktopPlatform(Container& container, const Options& options)
{
    // The factory holds a copy, so services that keep a reference to the container's options do
    // not depend on the caller's.
    container.Bind<Options>([options](Container&) { return std::make_unique<Options>(options); });
    container.BindInstance(container.Get<Options>().keys);
    container.Bind<DataFolder>();
    // The store takes the lock and not the folder, hence the factory. Getting the folder here is
    // what locks it and opens the log.
    container.Bind<PreferenceStore>(
        [](Container& services) { return std::make_unique<PreferenceStore>(services.Get<DataFolder>().Lock()); });
    // Asked for at once, so that a failure is thrown from this function and not from the first use
    // of a preference.
    container.Get<PreferenceStore>();

    container.Bind<AudioDevice>();
    container.Bind<DesktopDevice>().As<IDevice>();
    container.Bind<DesktopHaptics>().As<IHaptics>();
    container.Bind<DesktopDaytime>().As<IDaytime>();
    container.Bind<DesktopRemoteConfig>().As<IRemoteConfig>();
    container.Bind<DesktopNotifications>().As<ILocalNotifications>();
    container.Bind<DesktopReview>().As<IReviewManager>();
    container.Bind<HouseAds>().As<IAdMediation>();

    container.Bind<DesktopConsent>().As<IConsentPlatform>();
    container.Bind<DesktopTrackingPermission>().As<ITrackingPermission>();
    container.Bind<DesktopBrowser>().As<IBrowser>();

    container.Bind<AnalyticsFile>();
    container.Bind<DesktopMobileAnalytics>().As<IMobileAnalytics>();
    container.Bind<DesktopAppPlatform>().As<IAppPlatform>();
    container.Bind<DesktopAttribution>().As<IAttribution>();
    container.Bind<DesktopSocialNetwork>().As<ISocialNetwork>();
}

}  // namespace tuckaway
