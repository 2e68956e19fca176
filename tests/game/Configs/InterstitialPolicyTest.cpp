/*
 * Checks when an interstitial may be shown, given a remote switch for the moment and a remote
 * threshold of completed orders. The values pass through GameConfiguration as they would from the
 * remote service, and the policy is then built on that configuration.
 */
#include "game/Configs/InterstitialPolicy.h"

#include "game/Configs/GameConfiguration.h"
#include "platform/RemoteValues.h"
#include "support/ShippedConfigs.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

// The remote value of the switch, the orders done so far, and the answer expected for each of the
// two moments.
struct Case {
    const char* timing;
    int completedOrders;
    bool beforeLevel;
    bool afterOrder;
};

class InterstitialPolicyTest : public testing::TestWithParam<Case> {};

// Once more than two orders are done, and only at the moment that the switch names.
TEST_P(InterstitialPolicyTest, AllowsOnlyAtTheNamedMomentOnceEnoughOrdersAreDone)
{
    ShippedConfigs configs;
    auto& game = configs.Get<GameConfiguration>();
    RemoteValues remote;
    remote.SetActivated({{"show_inter_after_order", "2"}, {"showInterAfterOrder1OrBefore0", GetParam().timing}});
    game.UpdateFromRemoteConfig(remote);

    const InterstitialPolicy policy(game);
    // Both moments are asked in each case, so a switch that opened one without closing the other
    // would fail.
    EXPECT_EQ(policy.Allows(InterstitialTiming::BeforeLevel, GetParam().completedOrders), GetParam().beforeLevel);
    EXPECT_EQ(policy.Allows(InterstitialTiming::AfterOrder, GetParam().completedOrders), GetParam().afterOrder);
}

// With the threshold at 2, three orders pass and two do not, which pins the comparison as strictly
// greater. "0" opens the moment before a level, "1" the one after an order.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialPolicyTest,
                         testing::Values(Case{"0", 3, true, false}, Case{"1", 3, false, true},
                                         Case{"0", 2, false, false}, Case{"1", 2, false, false}));

}  // namespace
}  // namespace tuckaway
