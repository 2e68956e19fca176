/*
 * Follows an order from its card in the orders panel into the level and back, checking the energy
 * price, the saved finds and the reported events. A model player completes a number of orders
 * beforehand, which decides what is in the queue and whether the mayor's order is active. The card
 * list is compared with the model's queue by order id. The dialog that introduces orders is tested
 * on an instance of its own.
 */
#include "game/UI/Popups/Orders/OrdersPanel.h"

#include "game/UI/Popups/Orders/DialogPanel.h"
#include "game/UI/Popups/Orders/OrderCard.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class OrdersPanelTest : public LevelTest {
protected:
    void StartAfter(int orders)
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.playsSideFeatures = false;
            player.PlayOrders(orders);
        });
        Start();
        Game().Wait(2);
        // Events from the start-up are thrown away here, so that a test later finds only those it
        // caused.
        TakeEvents();
    }

    void Open(bool fromHouse = true)
    {
        View<OrdersPanel>().Show(fromHouse);
        // The panel is given time to finish opening before its cards are read or pressed.
        Game().Wait(0.6);
    }

    /// The orders that have a card, from the top down.
    std::vector<int> ListedOrders()
    {
        std::vector<int> ids;
        for (const OrderCard* card : View<OrdersPanel>().GetNode().GetAllInChildren<OrderCard>()) {
            ids.push_back(card->OrderId());
        }
        // A card without an order reports -1 and is left out of the comparison with the queue.
        std::erase(ids, -1);
        return ids;
    }

    std::vector<int> QueuedOrders()
    {
        std::vector<int> ids;
        for (const auto& queued : Get<OrdersModel>().ActiveOrders()) {
            ids.push_back(queued->GetId());
        }
        return ids;
    }

    float Price() { return static_cast<float>(Get<GameConfiguration>().EnergySpend()); }
};

TEST_F(OrdersPanelTest, AnOrderCostsEnergyOnceAndItsCardKeepsTheFinds)
{
    StartAfter(3);
    // The player owns exactly the price of one order, so a start must use up nearly everything;
    // the limit of 2 below leaves room for energy that grows back meanwhile.
    SetEnergy(Price());
    Open();
    Press("Play");
    AwaitLevel();
    order = Get<OrdersModel>().CurrentOrder();
    EXPECT_LT(Player().Energy(), 2);
    EXPECT_GE(order->Sublevel(), 1);
    EXPECT_EQ(Player().CurrentSubLevel(), order->Sublevel());
    // The event tells a fresh start from a return by its "proceed" value, false here and true
    // after the trip home.
    EXPECT_THAT(EventTexts(TakeEvents("order_start")), ElementsAre(HasSubstr(R"("proceed":false)")));

    FindItem();
    Game().Wait(2);
    GoHome();
    Open();
    const auto found = std::ranges::find(order->Requests(), 1, &ItemRequest::CollectCount);
    ASSERT_NE(found, order->Requests().end());
    // A count is shown only while something is missing: one of three reads "1/3", but an item
    // needed once is already complete and shows no "1/1".
    EXPECT_EQ(Shows(fmt::format("1/{}", found->NeedCount)), found->NeedCount > 1);
    EXPECT_TRUE(Shows("Continue"));

    Press("Play");
    AwaitLevel();
    // The same Order object is current again, so the level continues with its finds and does not
    // begin a copy.
    EXPECT_EQ(Get<OrdersModel>().CurrentOrder(), order);
    EXPECT_THAT(EventTexts(TakeEvents("order_start")), ElementsAre(HasSubstr(R"("proceed":true)")));
}

TEST_F(OrdersPanelTest, WithoutEnergyNothingStartsAndThePanelComesBackOverALevel)
{
    StartAfter(3);
    SetEnergy(0);
    Open(false);
    Press("Play");

    EXPECT_FALSE(Get<OrdersModel>().IsOrderInPlay());
    EXPECT_TRUE(std::ranges::none_of(Get<OrdersModel>().ActiveOrders(), &Order::Started));
    EXPECT_EQ(TakeEvents("out_of_energy").size(), 1u);
    // The orders panel steps aside for the energy popup and must return when that is closed, with
    // the level still beneath it.
    Await("the energy popup", [this] { return !View<OrdersPanel>().IsActive(); });

    Press("Close");
    EXPECT_TRUE(View<OrdersPanel>().IsActive());
    EXPECT_TRUE(Game().FindButton("Home"));
}

TEST_F(OrdersPanelTest, CardsFollowTheQueueAndANewOneComesFirstWithItsLabelOnce)
{
    StartAfter(6);
    Open();
    EXPECT_THAT(ListedOrders(), UnorderedElementsAreArray(QueuedOrders()));
    Press("Close");

    // Completing the front order makes room for a new one, which joins the queue at its back while
    // its card goes to the top of the list.
    Get<OrdersModel>().CompleteOrder(QueuedOrders().front());
    Open();
    EXPECT_THAT(ListedOrders(), UnorderedElementsAreArray(QueuedOrders()));
    EXPECT_EQ(ListedOrders().front(), QueuedOrders().back());
    EXPECT_TRUE(Shows("New!"));

    // Opening the panel once uses up the label, so the same order is no longer marked as new.
    Open();
    EXPECT_FALSE(Shows("New!"));
}

TEST_F(OrdersPanelTest, TheMayorsOrderStartsItsOwnLevel)
{
    StartAfter(9);
    const SpecialOrderData& special = Get<SpecialOrderModel>().Data();
    // The steps below rest on the mayor's order being active after nine orders, so the test stops
    // here if it is not.
    ASSERT_TRUE(special.Active);
    Player().AddEnergy(Price(), "test", {}, true);
    const float energy = Player().Energy();
    Open();
    EXPECT_TRUE(Shows(fmt::format("0/{}", special.NeedCollect)));

    Press("PlaySpecial");
    // Energy is read before the level loads, and the margin allows for a little growing back.
    EXPECT_NEAR(Player().Energy(), energy - Price(), 0.5);
    AwaitLevel();
    EXPECT_TRUE(special.Started);
    EXPECT_EQ(Player().CurrentLevelType(), LevelType::SpecialOrder);
    // This start is not reported as an ordinary order_start.
    EXPECT_THAT(TakeEvents("order_start"), IsEmpty());
}

TEST_F(OrdersPanelTest, GoToUpgradeLeavesTheLevelForTheTown)
{
    StartInOrder(3);
    Open(false);
    // There are still orders in the queue, so the finished state is set up by hand through the
    // nodes; what is tested is where the button leads.
    for (const char* name : {"Orders", "TeaserOrder"}) {
        View<OrdersPanel>().GetNode().Find(name)->SetActive(false);
    }
    View<OrdersPanel>().GetNode().Find("AllDone")->SetActive(true);

    Press("GoToUpgrade");
    AwaitScene(StateMashineStateType::House);
}

TEST_F(OrdersPanelTest, ADialogIsSpokenWordByWordAndEndsAfterItsLastLine)
{
    StartAfter(3);
    auto& dialog = View<OrdersPanel>().GetScene().Instantiate<DialogPanel>(Template{"screens/orders/dialog-panel"});
    int completions = 0;
    dialog.Show();
    dialog.Init({.CharacterId = CharacterId::Farmer, .DialogIds = {"UI/OrdersPanel_Greeting", "UI/Dialog_Skip"}},
                [&] { ++completions; });
    // After 0.08 seconds two words have been spoken, and Continue is held back while the line is
    // unfinished.
    Game().Wait(0.08);
    EXPECT_TRUE(Shows("Who will"));
    EXPECT_FALSE(Game().FindButton("Continue"));
    // A space after the last word would push the centred line aside.
    Game().Wait(0.5);
    EXPECT_TRUE(Shows("Who will you help next?"));

    // With two lines, the first press only moves on to the second; the callback runs once, at the
    // press that ends the dialog.
    Press("Continue");
    EXPECT_EQ(completions, 0);
    Press("Continue");
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tuckaway
