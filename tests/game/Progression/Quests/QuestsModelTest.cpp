/*
 * Checks the character quests on short ladders of three levels and a clock that the tests move.
 * Begin() starts a game with fixed remote values, and Reach() moves characters in and raises the
 * event that lets the model fill its quest slots. A test then starts, attempts, skips or ends
 * quests and compares the active ones through Cards(). The waits, prices and counts expected below
 * follow from the values in Begin() and the ladders in Configure().
 */
#include "game/Progression/Quests/QuestsModel.h"

#include "engine/core/Log.h"
#include "game/Configs/QuestsConfig.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/FeatureTest.h"

namespace tuckaway {
namespace {

using enum CharacterId;
using testing::ElementsAre;
using testing::IsEmpty;

class QuestsModelTest : public FeatureTest<QuestsModel> {
protected:
    void Configure() override
    {
        std::vector<QuestConfig> ladders;
        for (const CharacterId characterId : {Farmer, OldWomen, Kid, Baker, Doctor}) {
            ladders.push_back({characterId,
                               {{1, 2, CurrencyDataType::Gems, 5},
                                {2, 3, CurrencyDataType::Bulb, 1},
                                {3, 4, CurrencyDataType::Energy, 9}}});
        }
        Get<QuestsConfig>() = QuestsConfig(ladders);
    }

    void Begin(const std::string& moreValues = {})
    {
        // moreValues is placed right before the closing brace, so it has to begin with a comma.
        // The delays are in minutes: 10 between two attempts and 126 before the next quest of the
        // same character.
        StartNewGame(R"({"quest_start_level": 1, "quests_max_count": 3, "quest_retry_delay": 10,
            "quest_next_delay": 126, "quest_skip_price": "60;4", "quest_field_items": "5;7",
            "quest_feature_price": 300)" +
                     moreValues + "}");
        Orders().OnInitialized.Raise();
    }

    /// Moves in everybody up to that level, as completing an order does.
    void Reach(int level)
    {
        Player().Migrate(level, 0);
        for (const auto& [characterId, arrival] : Get<PlayerConfigTown>().GetCharactersLevels()) {
            if (arrival <= level) {
                Orders().GetAvailableCharacters().insert(characterId);
            }
        }
        // Raised last, because the model looks for new characters when this event arrives.
        Orders().OrderCompleted.Raise(1, Farmer);
    }

    std::vector<std::string> Cards()
    {
        std::vector<std::string> cards;
        for (const auto& quest : Model().GetActiveCharacterQuestDatas()) {
            // One line per quest with character, level and location, such as "Farmer 2 Park
            // waits", so a failed comparison can be read directly.
            cards.push_back(fmt::format("{} {} {}{}", quest->CharacterId, quest->Level, quest->LevelId,
                                        quest->IsWaiting() ? " waits" : ""));
        }
        return cards;
    }

    /// Leaves the Farmer with a next-quest delay that has just begun.
    std::shared_ptr<CharacterQuestData> DelayFarmer()
    {
        Reach(1);
        // Level 1 has a single slot. Ending the Farmer's quest gives it to OldWomen, whose first
        // quest needs no wait; ending that one too leaves just the Farmer's second quest, which
        // does wait.
        Model().EndQuest(Farmer);
        Model().EndQuest(OldWomen);
        EXPECT_THAT(Cards(), ElementsAre("Farmer 2 Park waits"));
        TakeEvents();
        // The pointer is shared with the model, so a test sees later changes to the delay without
        // asking again.
        return Model().GetActiveCharacterQuestDatas().at(0);
    }
};

TEST_F(QuestsModelTest, SlotsGrowWithTheLevelAndNewcomersTakeTheNextLocation)
{
    Begin();
    EXPECT_FALSE(Model().IsUnlocked());
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_EQ(Model().TeaserCharacterId(), Hero);

    Reach(1);
    EXPECT_THAT(Cards(), ElementsAre("Farmer 1 Park"));
    EXPECT_EQ(Model().TeaserCharacterId(), Kid);

    Reach(2);
    Reach(3);
    // OldWomen has been available since level 1 but is passed over in favour of Kid and Baker.
    EXPECT_THAT(Cards(), ElementsAre("Farmer 1 Park", "Kid 1 Town", "Baker 1 Market"));

    Reach(4);
    // Level 4 adds no slot, as quests_max_count is 3. The Doctor has to wait until Kid's quest
    // ends and then gets the same location.
    EXPECT_EQ(Model().GetActiveQuestsCount(), 3);
    Model().EndQuest(Kid);
    EXPECT_THAT(Cards(), ElementsAre("Farmer 1 Park", "Baker 1 Market", "Doctor 1 Town"));
    EXPECT_EQ(Model().TeaserCharacterId(), Hero);
    Model().EndQuest(Farmer);
    EXPECT_THAT(Cards(), testing::Contains("OldWomen 1 Snow"));
}

TEST_F(QuestsModelTest, LaddersRunOutQuietlyAndTheMayorHasNone)
{
    Begin();
    Orders().GetAvailableCharacters().insert(Mayor);
    Reach(1);
    const Log::Capture log;
    int claims = 0;
    // Farmer and OldWomen have three levels each, which makes six claims. The limit of 20 keeps a
    // ladder that never ends from hanging the test.
    for (; claims < 20 && !Cards().empty(); ++claims) {
        ASSERT_TRUE(Model().EndQuest(Model().GetActiveCharacterQuestDatas().front()->CharacterId));
    }
    EXPECT_EQ(claims, 6);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_FALSE(Model().StartLocationQuest(Mayor));
    EXPECT_FALSE(Model().EndQuest(Farmer));
}

TEST_F(QuestsModelTest, WaitsForTheClock)
{
    const Log::Capture log;
    Launch(R"({"quest_start_level": 1})");
    // The device goes offline before the player is initialised, so the clock is never synchronised
    // and reaching the start level brings no quest.
    Get<DesktopDevice>().SetReachable(false);
    Await(Player().Initialize());
    Orders().OnInitialized.Raise();
    Reach(1);
    EXPECT_EQ(Await(Model().CheckConnect()), ClockCheck::Failed);
    EXPECT_THAT(Cards(), IsEmpty());

    Get<DesktopDevice>().SetReachable(true);
    EXPECT_EQ(Await(Model().CheckConnect()), ClockCheck::JustSynchronised);
    // The quest appears with the synchronisation itself; no further order event is needed.
    EXPECT_THAT(Cards(), ElementsAre("Farmer 1 Park"));
    EXPECT_EQ(Await(Model().CheckConnect()), ClockCheck::AlreadySynchronised);
}

TEST_F(QuestsModelTest, FindsAddUpOverAttemptsWithARetryWaitBetween)
{
    Begin();
    Reach(1);
    TakeEvents();
    // Without a started quest, a find is not counted.
    EXPECT_FALSE(Model().AddCounter());

    ASSERT_TRUE(Model().StartLocationQuest(Farmer));
    EXPECT_EQ(std::tuple(Player().CurrentLevelId(), Player().CurrentSubLevel(), Player().CurrentLevelType()),
              std::tuple(LevelId::Park, -1, LevelType::Quest));
    EXPECT_THAT(Cards(), ElementsAre("Farmer 1 Park waits"));
    // The first of the two finds needed, so the quest is not complete yet. It is kept for the next
    // attempt.
    EXPECT_FALSE(Model().AddCounter());
    PassMinutes(3);
    Model().CheckCurrentQuest(false);
    EXPECT_FALSE(Model().IsCurrentQuest());
    EXPECT_THAT(
        TakeEventTexts(),
        ElementsAre(R"(quest_finish {"person_id":7,"person_level":1,"location_id":1,"sequence_id":1,"complete":false})",
                    R"(quest_start {"person_id":7,"person_level":1,"location_id":1,"sequence_id":1})",
                    testing::EndsWith(R"("sequence_id":1,"complete":false})")));

    // The retry wait of 10 minutes runs from the end of the attempt. Counted from its start, 3 +
    // 9.9 minutes would already be enough.
    PassMinutes(9.9);
    EXPECT_EQ(Model().GetActiveQuestsCount(), 0);
    saves = 0;
    PassMinutes(0.1);
    EXPECT_EQ(Model().GetActiveQuestsCount(), 1);
    EXPECT_EQ(saves, 1);

    Model().StartLocationQuest(Farmer);
    // The second find completes the quest, though the first one was made in an earlier attempt.
    EXPECT_TRUE(Model().AddCounter());
    Model().CheckCurrentQuest(false);
    EXPECT_EQ(Model().GetActiveQuestsCount(), 1) << "a quest can be claimed while it waits";

    const int gems = Player().Gems();
    TakeEvents();
    ASSERT_TRUE(Model().EndQuest(Farmer));
    EXPECT_EQ(Player().Gems(), gems + 5);
    EXPECT_THAT(TakeEventTexts(),
                testing::IsSupersetOf(
                    {R"(quest_finish {"person_id":7,"person_level":1,"location_id":1,"sequence_id":2,"complete":true})",
                     R"(quest_reward_get {"person_id":7,"person_level":1,"quest_reward_get":"gem_5"})"}));
    EXPECT_THAT(Cards(), ElementsAre("OldWomen 1 Park")) << "a first quest does not wait, even in a used location";
}

TEST_F(QuestsModelTest, TheTrackDrawsFromAllTheCharactersItems)
{
    Begin();
    // The number of items follows the list "5;7": 5 at level 1, 7 at level 2, and the last entry
    // again at level 3, which has none of its own.
    for (const auto& [level, expectedCount] : {std::pair{1, 5}, {2, 7}, {3, 7}}) {
        Load(fmt::format(R"({{"CharactersDatas":[{{"CharacterId":7,"Level":{},"Active":true,"LevelId":1}}]}})", level));
        std::set<int> everDrawn;
        for (int attempt = 0; attempt < 20; ++attempt) {
            Model().StartLocationQuest(Farmer);
            std::set<int> drawn;
            int count = 0;
            for (const ItemRequest& request : *Model().CurrentQuestRequests()) {
                // The insertion fails if one track asks for the same item in two requests.
                EXPECT_TRUE(drawn.insert(request.ItemId).second);
                count += request.NeedCount;
            }
            EXPECT_EQ(count, expectedCount);
            // One track may leave items out, so the twenty draws are joined before checking that
            // all six turn up.
            everDrawn.merge(drawn);
        }
        EXPECT_THAT(everDrawn, ElementsAre(1, 2, 3, 4, 5, 6));
    }
}

TEST_F(QuestsModelTest, GemsSkipAWaitForItsWholeUnitsButAtLeastOne)
{
    Begin();
    const auto quest = DelayFarmer();
    PassMinutes(0.5);
    // 125.5 of the 126 minutes are left. That is two whole units of 60 minutes at 4 gems each, so
    // the price is 8.
    EXPECT_EQ(Model().GetSkipPrice(*quest), 8);

    int refusals = 0;
    Model().NoEnoughtCurrency.Subscribe(&listener, [&](CurrencyType type) { refusals += type == CurrencyType::Gems; });
    // Leaves 7 gems, one less than the price.
    Player().TakeGems(Player().Gems() - 7, "", "");
    EXPECT_FALSE(Model().TrySkip(Farmer, false));
    EXPECT_EQ(refusals, 1);

    // 59.5 minutes are left, which is no whole unit, but one is charged all the same: 7 - 4 = 3
    // gems. The event reports 59 whole minutes.
    PassMinutes(66);
    EXPECT_TRUE(Model().TrySkip(Farmer, false));
    EXPECT_EQ(Player().Gems(), 3);
    EXPECT_THAT(TakeEventTexts("quest_skip_time"),
                ElementsAre(R"(quest_skip_time {"new_quest":true,"mean":"crystals","speedup_time":59})"));
    // There is no wait left to skip, so the call fails without reporting a lack of gems.
    EXPECT_FALSE(Model().TrySkip(Farmer, false));
    EXPECT_EQ(refusals, 1);
}

TEST_F(QuestsModelTest, AnAdvertTakesAnHourOffAndThatIsSaved)
{
    Begin();
    const auto quest = DelayFarmer();
    const DateTime start = quest->DelayStartTime;
    const auto watch = [this](bool toItsEnd) {
        Run(5);
        // Set back just before each advert, so the checks below see the saves of that advert
        // alone.
        saves = 0;
        EXPECT_TRUE(Model().TrySkip(Farmer, true));
        WatchAdvert(toItsEnd);
    };

    watch(false);
    EXPECT_EQ(quest->DelayStartTime, start);

    watch(true);
    // An hour off is done by moving the start of the delay back; 126 minutes are longer than that,
    // so the wait goes on.
    EXPECT_EQ(quest->DelayStartTime, start.AddHours(-1));
    EXPECT_TRUE(quest->InDelay);
    EXPECT_EQ(saves, 1);

    // Leaves 61 minutes, and the few seconds spent in watch() bring that to 60 minutes and a
    // remainder. The advert ends the wait completely instead of leaving those seconds over.
    time.Advance(Model().GetWaitLeft(*quest).TotalSeconds() - 61 * 60);
    watch(true);
    EXPECT_FALSE(quest->InDelay) << "60 whole minutes were left";
    EXPECT_EQ(saves, 1);

    Begin(R"(, "quest_skip_rewarded": false)");
    DelayFarmer();
    EXPECT_FALSE(Model().TrySkip(Farmer, true));
}

TEST_F(QuestsModelTest, TheDelayRunsOutAcrossTheNewYear)
{
    // The delay begins at 23:00 and ends at 01:06 on 1 January, so day, month and year all change
    // on the way.
    time.SetUtcNow(DateTime(2026, 12, 31, 23));
    Begin();
    const auto quest = DelayFarmer();
    PassMinutes(125.9);
    EXPECT_TRUE(quest->InDelay);
    PassMinutes(0.1);
    EXPECT_FALSE(quest->InDelay);
}

TEST_F(QuestsModelTest, IsBoughtAndAnnouncedOnce)
{
    Begin();
    // Brings the coins to 299, one short of the price. The next step makes them 600, so after the
    // purchase 300 remain: enough for a second one, which must fail because the feature is already
    // bought.
    Player().AddCoins(299 - Player().Coins(), "", "");
    EXPECT_FALSE(Model().Buy());
    Player().AddCoins(301, "", "");
    EXPECT_TRUE(Model().Buy());
    EXPECT_FALSE(Model().Buy());
    EXPECT_EQ(Player().Coins(), 300);

    Model().OnShow();
    Model().OnShow();
    EXPECT_EQ(TakeEvents("quest_unlock").size(), 1u);
}

TEST_F(QuestsModelTest, LoadsAHandWrittenBlockAndRejectsUnusableOnes)
{
    Begin();
    Player().Migrate(2, 0);
    ExpectRoundTrip(R"({"CharactersDatas": [{"CharacterId": 6, "Level": 2, "Active": true, "LevelId": 2,
        "CollectedCount": 1, "NeedCount": 3, "InDelay": false, "DelayStartTime": "0001-01-01T00:00:00",
        "InWaitNextTry": true, "DelayStartNextTry": "2026-03-17T09:55:00.1234567Z", "LevelTryCount": 4}],
        "LastStartedPlace": 2, "UsedPlaces": [2, 1], "TeaserCharacterId": 8, "Shown": true, "Bought": true})");
    EXPECT_THAT(Cards(), ElementsAre("Kid 2 Town waits"));

    // A character listed twice and a last place of 6 refuse the block, while the numbers below
    // their minimum are raised to it.
    ExpectRejected({
        R"({"CharactersDatas": [{"CharacterId": 7}, {"CharacterId": 7}]})",
        R"({"LastStartedPlace": 6})",
    });
    ExpectReadIntoRange({
        {R"({"CharactersDatas": [{"CharacterId": 7, "Level": 0}]})", R"("Level":1)"},
        {R"({"CharactersDatas": [{"CharacterId": 7, "Level": 2, "CollectedCount": -1}]})", R"("CollectedCount":0)"},
    });

    // After a table change the copy holds the same quest, so it is ended alone, and the feature stays bought.
    const Log::Capture log;
    // The first quest has no location and the second is at level 4 of a ladder with three. A
    // missing level reads as 1, which is why the first error names level 1. Kid's quest beside
    // them must survive.
    for (const char* unplayable :
         {R"({"CharacterId": 7, "Active": true})", R"({"CharacterId": 7, "Active": true, "LevelId": 1, "Level": 4})"}) {
        Load(fmt::format(R"({{"CharactersDatas": [{}, {{"CharacterId": 6, "Level": 2, "Active": true, "LevelId": 2,
            "NeedCount": 3}}], "Bought": true}})",
                         unplayable));
        EXPECT_THAT(Cards(), ElementsAre("Kid 2 Town")) << unplayable;
        EXPECT_TRUE(Model().Bought());
    }
    EXPECT_THAT(log.errors,
                ElementsAre(testing::HasSubstr("Farmer at level 1"), testing::HasSubstr("Farmer at level 4")));

    // An empty entry, a null list and an unknown key are all passed over, and the teaser in the
    // same block is still read.
    Load(R"({"CharactersDatas": [null], "UsedPlaces": null, "TeaserCharacterId": 2, "Unknown": 1})");
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_EQ(Model().TeaserCharacterId(), Baker);
}

}  // namespace
}  // namespace tuckaway
