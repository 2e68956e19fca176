/*
 * Opens the diary popup by its button and compares the cards on screen with the character data,
 * the player's gems and the reward buttons. Each test first lets a model player play until the
 * diary reaches the wanted state, and only then starts the game on that progress. After that it
 * works through presses and drags, reading the cards back in list order to judge sorting and
 * scrolling.
 */
#include "game/UI/Popups/Diary/DiaryPanel.h"

#include "game/Configs/CharactersConfig.h"
#include "game/UI/Popups/Diary/DiaryCard.h"
#include "support/GameTest.h"

namespace tuckaway {
namespace {

class DiaryPanelTest : public GameTest {
protected:
    /// From the top of the list.
    std::vector<DiaryCard*> Cards() { return View<DiaryPanel>().GetNode().GetAllInChildren<DiaryCard>(); }

    std::shared_ptr<CharacterDiaryData> Farmer()
    {
        return Get<DiaryModel>().GetCharacterDiaryData(CharacterId::Farmer);
    }

    void StartWith(const std::function<bool(DiaryModel&)>& isReady)
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.playsSideFeatures = false;
            player.PlayUntil([&] { return isReady(player.Get<DiaryModel>()); });
        });
        Start();
    }
};

TEST_F(DiaryPanelTest, ARewardIsPaidOnceAndTheCardMovesOnToTheNext)
{
    StartWith([](DiaryModel& diary) { return diary.IsNewContent(); });
    const int gems = Player().Gems();
    Press("Diary");
    // One configured character gets no card, so 12 configs would give 11 cards.
    EXPECT_EQ(Cards().size(), Get<CharactersConfig>().CharacterConfigs.size() - 1);
    EXPECT_TRUE(Shows("2/2"));

    Press("Claim");
    EXPECT_EQ(Player().Gems(), gems + 5);
    EXPECT_TRUE(Shows("+5"));
    // The count carries over into the next goal instead of starting again: 2/2 becomes 2/5, which
    // is short of the goal, so no claim button follows.
    EXPECT_TRUE(Shows("2/5"));
    EXPECT_FALSE(Game().FindButton("Claim"));

    // A second start without a new Prepare shows that the claim was kept: the gems are not paid
    // again and the card stays at 2/5.
    Start();
    Press("Diary");
    EXPECT_EQ(Player().Gems(), gems + 5);
    EXPECT_TRUE(Shows("2/5"));
    EXPECT_FALSE(Game().FindButton("Claim"));
    EXPECT_FALSE(Shows("New!"));
}

TEST_F(DiaryPanelTest, RewardsComeFirstAndStrangersLastAndNoCardMovesWhileItIsOpen)
{
    StartWith([](DiaryModel& diary) { return diary.CharacterIsAvailable(CharacterId::Policemen); });
    Farmer()->IsNew = false;
    // With both counts equal the farmer has no reward left, which together with the cleared IsNew
    // should put him last among the available cards.
    Farmer()->LastTakenRewardsForOrdersCount = Farmer()->NextTakenRewardsForOrdersCount;
    Press("Diary");

    const auto cards = Cards();
    const auto stranger = std::ranges::find(cards, false, &DiaryCard::Available);
    EXPECT_TRUE(cards.front()->IsClaimOpen());
    // is_partitioned also holds when no card has a reward, so the check on the front card is what
    // proves there is one.
    EXPECT_TRUE(std::ranges::is_partitioned(cards, &DiaryCard::IsClaimOpen));
    EXPECT_TRUE(std::ranges::is_partitioned(cards, &DiaryCard::Available));
    // The index -1 reads the last available card, and stays in range as long as at least one card
    // comes before the first stranger.
    EXPECT_EQ(stranger[-1]->GetCharacter(), CharacterId::Farmer) << "neither new nor with a reward left";

    while (Game().FindButton("Claim")) {
        Press("Claim");
    }
    // The vectors hold pointers, so equality means the same card objects in the same order after
    // the claims.
    EXPECT_EQ(Cards(), cards);

    const Vec2 top = cards.front()->GetNode().Position();
    Game().Drag({540, 500}, {540, 1400});
    EXPECT_GT(cards.front()->GetNode().Position().y, top.y + 500);
    Press("Close");
    Press("Diary");
    // Reopening must undo the scroll made above, to within 5 units.
    EXPECT_NEAR(Cards().front()->GetNode().Position().y, top.y, 5);
}

}  // namespace
}  // namespace tuckaway
