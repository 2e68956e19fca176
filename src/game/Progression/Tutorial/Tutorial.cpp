/*
 * Holds the flags and level ids of the lessons and sends named steps to analytics. Most setters
 * change the save data and then raise `Changed`, while `FinishTutorial` and `SetFromSave` change
 * it without raising. The steps of the first orders come from the events of the orders model,
 * which the constructor subscribes to; other steps go through `SendAnalyticsStadyComplete`, which
 * raises `Changed` as well.
 */
#include "game/Progression/Tutorial/Tutorial.h"

#include "engine/data/Fields.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Progression/Orders/OrdersModel.h"

namespace tuckaway {

namespace {

/// The steps that the first orders report, from the first order on.
constexpr std::array StartSteps{"step_2_first_order_start", "step_10_second_order_start", "step_14_third_order_start"};
constexpr std::array FinishSteps{"step_4_first_order_finished", "step_12_second_order_finish"};

}  // namespace

void TutorialSaveData::Describe(Fields& fields)
{
    fields("FirstItemClicked", FirstItemClicked);
    fields("HouseDoorShowed", HouseDoorShowed);
    fields("HintBlinked", HintBlinked);
    fields("HintLevelComplete", HintLevelComplete);
    fields("CompassLevelComplete", CompassLevelComplete);
    fields("MagnetLevelComplete", MagnetLevelComplete);
    fields("HintLevelId", HintLevelId);
    fields("CompassLevelId", CompassLevelId);
    fields("MagnetLevelId", MagnetLevelId);
    fields("OrderCardClicked", OrderCardClicked);
    fields("OrderCardShowed", OrderCardShowed);
    fields("InteriorBought", InteriorBought);
    fields("DiaryShowed", DiaryShowed);
    fields("DailyShowed", DailyShowed);
    fields("QuestsShowed", QuestsShowed);
    fields("TownFirstBuildingBought", TownFirstBuildingBought);
    fields("TownSecondBuildingBought", TownSecondBuildingBought);
    fields("Finished", Finished);
}

Tutorial::Tutorial(OrdersModel& ordersModel, AnalyticsService& analytics) : _analytics(analytics)
{
    // Order numbers start at 1 and the tables at 0, and a number outside the table sends nothing:
    // the third order reports its start as `StartSteps[2]`, but its finish is past the two entries
    // of `FinishSteps`.
    const auto sendStepOfOrder = [this](const auto& steps, int number) {
        if (number >= 1 && number <= std::ssize(steps)) {
            SendStep(steps[number - 1]);
        }
    };
    ordersModel.OrderStarted.Subscribe(this, [=](int startedCount) { sendStepOfOrder(StartSteps, startedCount); });
    ordersModel.OrderCompleted.Subscribe(
        this, [=, &ordersModel] { sendStepOfOrder(FinishSteps, ordersModel.CompletedCount()); });
}

void Tutorial::CompleteFirstItemClicked()
{
    SendAnalyticsStadyComplete("step_3_first_item_click");
    Store(_data.FirstItemClicked, true);
}

void Tutorial::CompleteMagnetLevel()
{
    // Raises nothing itself, so it comes before `Store`, whose one `Changed` then covers both
    // flags.
    FinishTutorial();
    Store(_data.MagnetLevelComplete, true);
}

void Tutorial::DailyShowed()
{
    Store(_data.DailyShowed, true);
    DailyShown.Raise();
}

void Tutorial::TownFirstBuildingBuy()
{
    // Set directly, without `Store`, as the call below raises `Changed`; the flag must be in place
    // by then.
    _data.TownFirstBuildingBought = true;
    SendAnalyticsStadyComplete("step_6_first_house_build");
}

void Tutorial::TownSecondBuildingBuy()
{
    _data.TownSecondBuildingBought = true;
    SendAnalyticsStadyComplete("step_7_first_house_upgrade");
}

void Tutorial::SendAnalyticsStadyComplete(const std::string& description)
{
    SendStep(description);
    Changed.Raise();
}

void Tutorial::SendStep(const std::string& stepName)
{
    _analytics.SendMobileEvent("tutorial", {{"step_name", stepName}}, /*sendBuffer=*/true);
}

}  // namespace tuckaway
