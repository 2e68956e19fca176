/*
 * Builds single widgets from short YAML scenes, runs them for set times on the test's clock and
 * reads the state of their nodes. Most checks fall on either side of a moment or a distance at
 * which the widget changes, so the lengths of the runs matter as much as the calls between them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Debug/CheatDoubleTapBtn.h"
#include "game/UI/Effects/MissedNotificator.h"
#include "game/UI/Effects/UiJumper.h"
#include "game/UI/Popups/GamePanel/Boosters/CompassBoosterView.h"
#include "game/UI/Popups/HUD/HudCounter.h"
#include "game/UI/Popups/Tournaments/EventItemsInformer.h"
#include "game/UI/Widgets/CharactersCard.h"
#include "support/WidgetTest.h"

namespace tuckaway {
namespace {

using WidgetsTest = WidgetTest;

TEST_F(WidgetsTest, ACounterCountsInColourAndAJumpEndsTheCount)
{
    Show("- {name: Coins, template: widgets/hud-counter}");
    auto& counter = Find<HudCounter>("Coins");
    const auto& count = Find<Text>("Coins/Count");
    counter.UpdateCounter(120, true);
    const Color atRest = count.GetColor();

    counter.UpdateCounter(95, false);
    Run(0.2);
    // Partway from 120 to 95 the number lies strictly between the two, and the text is redder than
    // it is green. By 0.6 s both the count and the colour have settled.
    EXPECT_THAT(std::stoi(count.GetText()), testing::AllOf(testing::Gt(95), testing::Lt(120)));
    EXPECT_GT(count.GetColor().r, count.GetColor().g);
    Run(0.4);
    EXPECT_EQ(count.GetText(), "95");
    EXPECT_EQ(count.GetColor(), atRest);

    counter.UpdateCounter(200, false);
    // The jump comes while the count to 200 is still under way. The second that follows would let
    // a count that had not been stopped write over the million.
    counter.UpdateCounter(1000000, true);
    Run(1);
    EXPECT_EQ(count.GetText(), "1000000");
    EXPECT_EQ(count.GetColor(), atRest);
}

TEST_F(WidgetsTest, TheHeroStandsInForAMissingPortrait)
{
    Show(R"(
- name: Card
  template: widgets/characters-card
  CharactersCard: {_characters: [{CharacterId: Hero, Character: Hero}, {CharacterId: Spy, Character: Spy}]})");
    auto& card = Find<CharactersCard>("Card");
    card.SetCharacter(CharacterId::Spy);
    card.SetMaterial(CharacterId::Spy, Color{});
    EXPECT_TRUE(Find("Spy").IsActive() && Find<Image>("Spy").IsSilhouette());
    EXPECT_FALSE(Find("Hero").IsActive());

    // Mayor is not among the card's two characters, so Hero is shown, and without the silhouette
    // that the same SetMaterial call gave Spy.
    card.SetCharacter(CharacterId::Mayor);
    card.SetMaterial(CharacterId::Mayor, Color{});
    EXPECT_TRUE(Find("Hero").IsActive());
    EXPECT_FALSE(Find("Spy").IsActive() || Find<Image>("Hero").IsSilhouette());
}

TEST_F(WidgetsTest, TheToastCapsItsCountAndStartsOverForEachItem)
{
    Show("- {name: Informer, template: screens/level/event-informer}");
    auto& informer = Find<EventItemsInformer>("Informer");
    informer.Init(4, 5, {}, CurrencyDataType::Gems);
    Run(1.8);
    // The second item comes 1.8 s after the first. Its 7 is shown as 5 of 5, and 1.8 s later the
    // toast is still up, so its time runs from this call.
    informer.Init(7, 5, {}, CurrencyDataType::Compass);
    Run(1.8);
    EXPECT_EQ(Find<Text>("Count").GetText(), "5/5");
    EXPECT_TRUE(Find("Compass").IsActiveInHierarchy());
    EXPECT_FALSE(Find("Gems").IsActive());
    EXPECT_LT(Distance(Find("Toast").Position(), informer.GetTargetTransform().Position()), 1);
    Run(1);
    EXPECT_FALSE(informer.GetNode().IsActive());
}

TEST_F(WidgetsTest, TheNeedlePointsAtItsTargetAndDimsWhenThatIsNear)
{
    Show("- {name: Compass, template: screens/level/compass, CompassBoosterView: {alphaDistance: 2500}}");
    auto& compass = Find<CompassBoosterView>("Compass");
    compass.Show();
    // alphaDistance is compared with the square of the distance: 50 units give 2500, which is not
    // yet near, while 49 give 2401, which is.
    EXPECT_FALSE(compass.LookAtPosition(compass.GetPosition() + Vec2{-50, 0}, 1));
    // Only the direction matters here, so the offset is scaled to a length of 100 before it is
    // compared.
    EXPECT_THAT((Find("Pointer").Position() - compass.GetPosition()).Normalized() * 100, IsAt(-100, 0));
    EXPECT_TRUE(compass.LookAtPosition(compass.GetPosition() + Vec2{0, 49}, 1));
    EXPECT_EQ(Find<Image>("Pointer").Alpha(), 0.5f);
}

TEST_F(WidgetsTest, ASecondMissGetsTheWholeFade)
{
    Show("- {name: Mark, template: screens/level/missed-notificator}");
    auto& mark = Find<MissedNotificator>("Mark");
    mark.Init(1);
    mark.Show({100, 100});
    Run(0.6);
    // The first fade of one second would end at 1.2 s in all, yet the mark is still there, at its
    // new place. It goes within 1.2 s of this second call.
    mark.Show({300, 400});
    Run(0.6);
    EXPECT_TRUE(mark.GetNode().IsActive());
    EXPECT_THAT(mark.GetNode().Position(), IsAt(300, 400));
    Run(0.6);
    EXPECT_FALSE(mark.GetNode().IsActive());
}

TEST_F(WidgetsTest, AJumperHopsEveryTwoSecondsAndStopsAtRest)
{
    Show("- {name: Gift, rect: {size: 80}, UiJumper: {target: ., jumpCurve: {0: 0, 0.3: 40, 0.6: 0}, scaleFactor: "
         "0.005}}");
    Node& gift = Find("Gift");
    gift.Get<UiJumper>().SwitchJump(true);
    Run(1);
    // Switching on twice must neither hop at once nor restart the wait. At 1.3 s the gift is at
    // rest; at 2.3 s it is 0.3 s into its first hop, at the curve's peak of 40 above 960.
    gift.Get<UiJumper>().SwitchJump(true);
    Run(0.3);
    EXPECT_THAT(gift.Position(), IsAt(540, 960));
    Run(1);
    EXPECT_NEAR(gift.Position().y, 1000, 4);

    // Switched off at the top of a hop, the gift must still come back to its place and its scale.
    gift.Get<UiJumper>().SwitchJump(false);
    Run(2);
    EXPECT_THAT(gift.Position(), IsAt(540, 960));
    EXPECT_EQ(gift.LocalScale(), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, OnlyQuickTapsAreADoubleTap)
{
    Show("- {name: Cheat, rect: {size: 200}, CheatDoubleTapBtn: {}}");
    int doubleTaps = 0;
    Find<CheatDoubleTapBtn>("Cheat").OnDoubleTap.Subscribe(&Find("Cheat"), [&] { ++doubleTaps; });
    // Each pause is the time before a tap. 0.7 s is too long for a pair and 0.5 s is short enough;
    // the last tap, 0.2 s on, pairs with one that had already completed a pair.
    for (const auto& [pause, expected] : {std::pair{1.0, 0}, {0.7, 0}, {0.5, 1}, {0.2, 2}}) {
        Run(pause);
        Tap({540, 960});
        EXPECT_EQ(doubleTaps, expected);
    }
}

}  // namespace
}  // namespace tuckaway
