/*
 * Checks the character diary by raising the order events it listens to, without playing any
 * orders. OnInitialized, OrderAdded and OrderCompleted create the cards and move their counts;
 * OnClaimReward() then pays out one threshold at a time. Each character in Configure() has the
 * same two thresholds, at 2 and 4 orders, and the expected claims follow from these.
 */
#include "game/Progression/Diary/DiaryModel.h"

#include "game/Configs/DiaryConfig.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "support/FeatureTest.h"

namespace tuckaway {
namespace {

using enum CharacterId;
using testing::ElementsAre;

class DiaryModelTest : public FeatureTest<DiaryModel> {
protected:
    void Configure() override
    {
        const std::vector<DiaryCharacterRewardConfig> rewards{{2, CurrencyDataType::Gems, 5},
                                                              {4, CurrencyDataType::Compass, 1}};
        Get<DiaryConfig>() = DiaryConfig({{Farmer, rewards}, {Kid, rewards}, {Mayor, rewards}});
    }

    void SetUp() override { StartNewGame(); }

    void CompleteOrders(CharacterId characterId, int count)
    {
        for (int order = 0; order < count; ++order) {
            // The diary counts these events, so no order has to exist; the tests rely on the
            // character and not on the order id.
            Orders().OrderCompleted.Raise(1, characterId);
        }
    }
};

TEST_F(DiaryModelTest, EachThresholdIsPaidOnce)
{
    Orders().OnInitialized.Raise();
    std::vector<ShopPurchaseData> taken;
    Model().RewardTaken.Subscribe(&listener, [&](CharacterId, ShopPurchaseData reward) { taken.push_back(reward); });
    const int gems = Player().Gems();

    CompleteOrders(Farmer, 1);
    EXPECT_FALSE(Model().IsNewContent());
    CompleteOrders(Farmer, 1);
    EXPECT_TRUE(Model().IsNewContent());
    EXPECT_TRUE(Model().OnClaimReward(Farmer));
    EXPECT_FALSE(Model().IsNewContent());

    // The count goes from 2 to 7, well past the threshold at 4. One claim pays that threshold, and
    // since the ladder ends there, a further claim pays nothing.
    CompleteOrders(Farmer, 5);
    EXPECT_TRUE(Model().OnClaimReward(Farmer));
    EXPECT_FALSE(Model().IsNewContent());
    EXPECT_FALSE(Model().OnClaimReward(Farmer));
    EXPECT_FALSE(Model().OnClaimReward(Kid));

    EXPECT_EQ(Player().Gems(), gems + 5);
    EXPECT_THAT(taken, ElementsAre(ShopPurchaseData{CurrencyDataType::Gems, 5},
                                   ShopPurchaseData{CurrencyDataType::Compass, 1}));
    EXPECT_THAT(TakeEventTexts("dairy_claim"),
                ElementsAre(R"(dairy_claim {"character_id":7,"progress_level":1,"reward":"gems_5"})",
                            R"(dairy_claim {"character_id":7,"progress_level":2,"reward":"compass_1"})"));
}

TEST_F(DiaryModelTest, CardsComeWithTheirCharactersAndAreNewUntilSeen)
{
    Orders().OnInitialized.Raise();
    Orders().GetAvailableCharacters().insert(Kid);
    // The event carries no order, so Kid's card has to come from the set of available characters,
    // which must be filled first.
    Orders().OrderAdded.Raise(nullptr);
    ASSERT_TRUE(Model().GetCharacterDiaryData(Kid));
    EXPECT_TRUE(Model().GetCharacterDiaryData(Kid)->IsNew);
    EXPECT_FALSE(Model().CharacterIsAvailable(Mayor));

    saves = 0;
    Model().NeedClearNewContent();
    // With nothing left to clear, the second call must not save again.
    Model().NeedClearNewContent();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(Model().GetCharacterDiaryData(Farmer)->IsNew || Model().GetCharacterDiaryData(Kid)->IsNew);

    auto& special = Get<SpecialOrderModel>();
    special.SetFromSave({.Active = true, .NeedCollect = 1, .LevelId = LevelId::Park, .Sublevel = 1});
    // Activating the special order is what makes the Mayor available; completing it then counts in
    // his diary like any other order.
    special.Activated.Raise();
    EXPECT_TRUE(Orders().GetAvailableCharacters().contains(Mayor));
    special.Complete();
    EXPECT_EQ(Model().GetCharacterDiaryData(Mayor)->CompleteOrdersCount, 1);
}

TEST_F(DiaryModelTest, LoadsAHandWrittenBlockAndRejectsUnusableOnes)
{
    ExpectRoundTrip(R"({"Datas": [{"CharacterId": 6, "IsNew": true, "CompleteOrdersCount": 3,
        "LastTakenRewardsForOrdersCount": 2, "NextTakenRewardsForOrdersCount": 4}]})");
    // One character listed twice, or an id that is no character, refuses the block.
    ExpectRejected({
        R"({"Datas": [{"CharacterId": 7}, {"CharacterId": 7}]})",
        R"({"Datas": [{"CharacterId": 18}]})",
    });
    ExpectReadIntoRange(
        {{R"({"Datas": [{"CharacterId": 7, "CompleteOrdersCount": -1}]})", R"("CompleteOrdersCount":0)"}});

    // Written when the thresholds were others.
    Load(
        R"({"Datas": [{"CharacterId": 6, "LastTakenRewardsForOrdersCount": 3, "NextTakenRewardsForOrdersCount": 9}]})");
    EXPECT_EQ(Model().GetCharacterDiaryData(Kid)->NextTakenRewardsForOrdersCount, 4);
    Orders().OnInitialized.Raise();
    EXPECT_TRUE(Model().CharacterIsAvailable(Kid));
}

}  // namespace
}  // namespace tuckaway
