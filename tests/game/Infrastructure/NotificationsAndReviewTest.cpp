/*
 * Checks which notices the desktop keeps pending, including after a relaunch, and how the review
 * request reports success and failure. A rebuild raises Recreated, and the listener pushes its own
 * notice from there, so that one comes last in the list. Virtual time makes the distances exact.
 */
#include "game/Infrastructure/MobileNotifications/INotificationService.h"
#include "game/Infrastructure/Review/StoreReviewService.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;

class NotificationsTest : public InfrastructureTest {
protected:
    INotificationService& Notifications() { return Get<INotificationService>(); }

    std::vector<long> MinutesAhead()
    {
        std::vector<long> minutes;
        for (const auto& notification : Get<DesktopNotifications>().Pending()) {
            minutes.push_back(std::lround((notification.fireTime - time.UtcNow()).TotalMinutes()));
        }
        return minutes;
    }
};

TEST_F(NotificationsTest, TheScheduleIsRebuiltFromNowAndOutlastsTheRun)
{
    StartNewGame();
    const Object tournaments;
    Notifications().Init();
    Notifications().Recreated.Subscribe(&tournaments,
                                        [this] { Notifications().Push(NotificationType::EventStart, 5, false); });

    // A value of -1 adds no energy notice; the 300 minutes are the five hours pushed by the
    // listener.
    Notifications().RecreateNotifications(-1);
    EXPECT_THAT(MinutesAhead(), ElementsAre(24 * 60, 72 * 60, 168 * 60, 300));
    Away(3);
    // 2.5 hours become the 150 minutes below, and the older entries must vanish rather than stand
    // beside the new ones.
    Notifications().RecreateNotifications(2.5f);
    EXPECT_FALSE(Notifications().CheckPermission());
    Notifications().RequestPermission();

    Launch();
    EXPECT_THAT(MinutesAhead(), ElementsAre(24 * 60, 72 * 60, 168 * 60, 150, 300));
    EXPECT_EQ(Get<DesktopNotifications>().Pending().at(3).title, *localization.Find("Custom/Push_EnergyRestore_Title"));
    EXPECT_TRUE(Notifications().CheckPermission());

    // An unreadable file must cost the schedule only, not the launch.
    data.Write("notifications.json", "{broken");
    Launch();
    EXPECT_THAT(MinutesAhead(), testing::IsEmpty());
}

using ReviewTest = InfrastructureTest;

TEST_F(ReviewTest, IsLaunchedOnlineAndIsOneErrorOffline)
{
    Launch();
    const Log::Capture log;
    Await(Get<StoreReviewService>().ShowReviewRequest());
    // Without a connection the request still completes, leaving a single error and no second
    // Review line.
    Get<DesktopDevice>().SetReachable(false);
    Await(Get<StoreReviewService>().ShowReviewRequest());

    EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("Review:")).Times(1));
    EXPECT_THAT(log.errors, ElementsAre("ERROR SHOW REVIEW REQUEST : RequestFailed"));
}

}  // namespace
}  // namespace tuckaway
