/*
 * Drives the game's models through a `Runtime` whose clock the caller also holds, so that a test
 * can reach a late stage of the game with no screens. `PlayUntil` is the loop that the public
 * goals share: each round plays the side features, then one order, then spends the coins, and only
 * then is the goal asked about again. Energy taken here goes through `PayEnergy`, which moves the
 * clock forward once when there is too little. Waiting has to go through `Away` or `Pass`, since
 * they move the clock and the runtime together. The two public switches hold for later rounds too,
 * until somebody changes them.
 */
#pragma once

#include "engine/Application.h"
#include "engine/Runtime.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {

/// Plays the started models with no screens, making the calls that the panels and the levels make. It never misses,
/// buys whatever it can afford, and goes away when it is out of energy. When it cannot go on, it throws.
///
/// To bring a data folder to some stage of the game, see `FastForward` in "support/FastForward.h".
class ModelPlayer {
public:
    // Both are kept by reference and must outlive the player. `time` has to be the clock that the
    // runtime was built on, because `Pass` advances it and then steps the runtime.
    ModelPlayer(Runtime& runtime, VirtualTime& time) : _runtime(runtime), _time(time) {}

    /// Asks after every order, when the coins are spent.
    void PlayUntil(const std::function<bool()>& isDone)
    {
        // The goal is tested before anything is played, so a goal already met costs no order.
        while (!isDone()) {
            // The bound turns a goal that can't be reached into a failure instead of an endless
            // loop. It counts the orders of the whole save, not those of this call.
            if (Get<OrdersModel>().CompletedCount() > MostOrders) {
                throw std::runtime_error("the game goes on without ever getting there");
            }
            if (playsSideFeatures) {
                PlaySideFeatures();
            }
            PlayOrder();
            if (spendsCoins) {
                SpendCoins();
            }
        }
    }

    void PlayOrders(int count)
    {
        // The goal is relative to the save: with 5 orders completed and a count of 3, play stops
        // at 8. A count of 0 plays nothing.
        const int goal = Get<OrdersModel>().CompletedCount() + count;
        PlayUntil([&] { return Get<OrdersModel>().CompletedCount() >= goal; });
    }

    void ReachLevel(int level)
    {
        PlayUntil([&] { return Get<PlayerInfo>().CurrentPlayerLevel() >= level; });
    }

    /// Until the drives and the calendar are bought, a tournament runs and the special order waits, playing none of
    /// them.
    void OpenSideFeatures()
    {
        // This stays off after the method returns. Otherwise the next `PlayUntil` would play the
        // special order and the drives that were just left waiting.
        playsSideFeatures = false;
        PlayUntil([&] {
            return Get<QuestsModel>().Bought() && Get<DailyQuestModel>().Bought() &&
                   Get<TournamentsModel>().IsActive() && Get<SpecialOrderModel>().Data().Active;
        });
    }

    void FinishTown()
    {
        PlayUntil([&] {
            return std::ranges::all_of(Get<TownMapModel>().GetBuildingDatas(), [](const BuildingData& building) {
                return building.State == BuildingState::Full;
            });
        });
    }

    /// Marks every lesson and the notifications offer as seen, so that none comes up when the screens take over.
    void SkipLessons()
    {
        auto& tutorial = Get<Tutorial>();
        tutorial.CompleteFirstItemClicked();
        tutorial.CompleteHintBlinked();
        tutorial.CompleteHintLevel();
        tutorial.CompleteCompassLevel();
        tutorial.CompleteMagnetLevel();
        tutorial.SetOrderCardShowed(true);
        tutorial.SetOrderCardClicked(true);
        tutorial.TownFirstBuildingBuy();
        tutorial.TownSecondBuildingBuy();
        tutorial.DiaryShowed();
        tutorial.DailyShowed();
        tutorial.QuestsShowed();
        Get<PlayerInfo>().SetPushNotoficatorPopupShown();
    }

    // The clock jumps in one piece between losing and regaining the focus, with no frame stepped,
    // so 2 hours are a single advance of 7200 seconds. `RestoreEnergy` is called only after the
    // jump, and the frames of `Pass` follow it.
    void Away(double hours)
    {
        Get<PlayerInfo>().NeedSave();
        Get<Application>().SetFocus(false);
        _time.Advance(hours * 3600);
        Get<Application>().SetFocus(true);
        Get<PlayerInfo>().RestoreEnergy();
        Pass(2);
    }

    template <class T>
    T& Get()
    {
        return _runtime.Services().Get<T>();
    }

    int WaitsForEnergy() const { return _waitsForEnergy; }

    /// Off, the special order, the calendar, the drives and every claim are left waiting.
    bool playsSideFeatures = true;
    bool spendsCoins = true;

private:
    static constexpr int MostOrders = 2000;

    // Frames are a quarter of a second, so `Pass(2)` steps 8 of them. A remainder gets a whole
    // frame: 0.3 seconds take 2. The step is exact in binary, so the countdown gathers no rounding
    // error.
    void Pass(double seconds)
    {
        constexpr double FrameTime = 0.25;
        for (; seconds > 0; seconds -= FrameTime) {
            _time.Advance(FrameTime);
            _runtime.Step();
        }
    }

    bool HasEnergy(int amount) { return Get<PlayerInfo>().Energy() >= static_cast<float>(amount); }

    // Waits at most once, for as long as `GetLastRestoreTime` says, and throws if the energy still
    // falls short, so a level dearer than the restored energy can't cause endless waiting. An
    // amount of 0 is how callers pass a level that is already started.
    void PayEnergy(int amount)
    {
        if (!HasEnergy(amount)) {
            ++_waitsForEnergy;
            Away(Get<PlayerInfo>().GetLastRestoreTime());
        }
        if (!Get<PlayerInfo>().TakeEnergy(static_cast<float>(amount), "startOrder", {})) {
            throw std::runtime_error("a level costs more energy than waiting brings");
        }
    }

    void PlayOrder()
    {
        auto& orders = Get<OrdersModel>();
        if (orders.ActiveOrders().empty()) {
            throw std::runtime_error(fmt::format("there is no order to play after {}", orders.CompletedCount()));
        }
        const std::shared_ptr<Order> order = orders.ActiveOrders().front();
        const int opened =
            Get<PlayerConfigTown>().GetSubLocationByLocationLevelId(order->LevelId(), orders.GetPlayerLevel());
        // An order that already has a sub-level keeps it. Zero means none is chosen yet, and then
        // the one open at the player's level is used.
        const int sublevel = order->Sublevel() != 0 ? order->Sublevel() : opened;
        Get<PlayerInfo>().SetCurrentGameLevel(order->LevelId(), sublevel, LevelType::Order);
        orders.SetCurrentOrder(order->GetId());

        // The game opens inside its first order, which is never started.
        if (orders.CompletedCount() > 0) {
            PayEnergy(order->Started() ? 0 : Get<GameConfiguration>().EnergySpend());
            orders.StartOrder(order->GetId(), sublevel);
            orders.SetOrderInPlay(true, false);
        }
        for (const ItemRequest& request : order->Requests()) {
            // The countdown is worked out before the first `AddCounter`, so it doesn't depend on
            // how the request changes meanwhile. With 5 needed and 2 collected, it adds 3.
            for (int left = request.NeedCount - request.CollectCount; left > 0; --left) {
                order->AddCounter(request.ItemId);
            }
        }
        // Tournament items are handed in before `CompleteOrder`, while the order is still the
        // current one. Both conditions are asked again after each item, as the tournament may stop
        // being active on the way.
        while (order->EventItemsCount() > 0 && Get<TournamentsModel>().IsActive()) {
            order->AddEventItem();
            Get<TournamentsModel>().CollectItem(1, std::to_string(order->GetId()));
        }
        orders.CompleteOrder();
        Pass(2);
    }

    void SpendCoins()
    {
        // The body is empty because the condition does the buying. It ends when `BuyOneThing`
        // finds nothing on offer.
        while (BuyOneThing()) {
        }
    }

    /// A feature's building first, and then the cheapest part.
    bool BuyOneThing()
    {
        auto& town = Get<TownMapModel>();
        for (const BuildingFeatureData& feature : town.GetFeatureDatas()) {
            if (feature.State == BuildingState::CanUpgrade) {
                return RequireBought(town.UpgradeFeatureBuilding(feature.FeatureType));
            }
        }
        // The list is this method's own, so erasing from it leaves the town as it is. The
        // emptiness test must come before `min`, which needs at least one element. Of parts
        // costing 30, 20 and 50, the one for 20 is bought.
        std::vector<BuildingData> onSale = town.GetBuildingDatas();
        std::erase_if(onSale, [](const BuildingData& building) { return building.State != BuildingState::CanUpgrade; });
        return !onSale.empty() &&
               RequireBought(town.UpgradeBuilding(std::ranges::min(onSale, {}, &BuildingData::Cost).CharacterId));
    }

    // Returns true or throws, never false. If a refused purchase counted as bought, `SpendCoins`
    // would ask for the same thing forever.
    static bool RequireBought(const BuildingUpgradeResult& result)
    {
        if (result.UpgradeResultState != BuildingUpgradeResultState::Complete) {
            throw std::runtime_error("what the town offers cannot be bought");
        }
        return true;
    }

    // Only the special order may wait for energy; the daily task and the drive are skipped when
    // there is too little. The claims come last, so that they also collect what the three before
    // them have earned.
    void PlaySideFeatures()
    {
        PlaySpecialOrder();
        PlayDailyTask();
        PlayDrive();
        ClaimDiary();
        ClaimTournament();
    }

    void PlaySpecialOrder()
    {
        auto& special = Get<SpecialOrderModel>();
        if (!special.Data().Active) {
            return;
        }
        PayEnergy(special.Data().Started ? 0 : Get<GameConfiguration>().EnergySpend());
        special.StartOrder();
        while (special.Data().CollectCount < special.Data().NeedCollect) {
            special.AddCounter();
        }
        special.Complete();
    }

    void PlayDailyTask()
    {
        auto& daily = Get<DailyQuestModel>();
        if (!daily.Bought() || !daily.Initialized() || !HasEnergy(Get<DailyQuestConfig>().EnergyCost())) {
            return;
        }
        // There may be no task for the day, hence the test for null. A completed one is passed
        // over, so later rounds of the same day don't play it again.
        if (const auto today = daily.GetDayDailyQuestTaskShuffle(daily.CurrentDay()); today && !today->Complete) {
            daily.StartTask(today->Id, false);
            daily.TaskComplete(today->Id);
        }
    }

    void PlayDrive()
    {
        auto& quests = Get<QuestsModel>();
        const int cost = Get<GameConfiguration>().QuestsEnergySpend();
        // `cards` has to live to the end of the method, because `open` points into it and `quest`
        // refers to what its entry holds.
        const auto cards = quests.GetActiveCharacterQuestDatas();
        const auto open = std::ranges::find_if(cards, [](const auto& card) { return !card->IsWaiting(); });
        if (!quests.Bought() || open == cards.end() || !HasEnergy(cost)) {
            return;
        }
        const CharacterQuestData& quest = **open;
        PayEnergy(cost);
        quests.StartLocationQuest(quest.CharacterId);
        // `track` is held for the whole loop while its requests are walked. The count starts from
        // the full need, and the test of `IsClaimable` cuts it short for a drive that was partly
        // done before.
        for (const auto track = quests.CurrentQuestRequests(); const ItemRequest& request : *track) {
            for (int left = request.NeedCount; left > 0 && !quest.IsClaimable(); --left) {
                quests.AddCounter();
            }
        }
        quests.CheckCurrentQuest(false);
        if (quest.IsClaimable()) {
            quests.EndQuest(quest.CharacterId);
        }
    }

    void ClaimDiary()
    {
        auto& diary = Get<DiaryModel>();
        for (const auto& card : diary.GetSaveData().Datas) {
            // One card may have several rewards to give. A refused claim ends the loop even if the
            // card still says it is claimable.
            while (card->IsClaimable() && diary.OnClaimReward(card->CharacterId)) {
            }
        }
    }

    void ClaimTournament()
    {
        auto& tournaments = Get<TournamentsModel>();
        if (tournaments.IsNotFinished()) {
            tournaments.GetFinishRewards();
        }
        // Steps are claimed one by one in ascending order: with 2 collected and 4 complete, it
        // asks for 3 and then 4. A refusal ends the loop.
        while (tournaments.IsActive() && tournaments.CollectedRewardChainId() < tournaments.GetCompleteStepCount() &&
               tournaments.CollectReward(tournaments.CollectedRewardChainId() + 1, false)) {
        }
    }

    // Counts the waits made by `PayEnergy`, not direct calls of `Away`.
    Runtime& _runtime;
    VirtualTime& _time;
    int _waitsForEnergy = 0;
};

}  // namespace tuckaway
