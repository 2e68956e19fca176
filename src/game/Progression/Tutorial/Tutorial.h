#pragma once

#include "engine/core/Event.h"

#include <string>

namespace tuckaway {

class AnalyticsService;
class Fields;
class OrdersModel;

/// The save block "TutorialData".
struct TutorialSaveData {
    bool FirstItemClicked = false;
    bool HouseDoorShowed = false;
    bool HintBlinked = false;
    bool HintLevelComplete = false;
    bool CompassLevelComplete = false;
    bool MagnetLevelComplete = false;
    int HintLevelId = 0;
    int CompassLevelId = 0;
    int MagnetLevelId = 0;
    bool OrderCardClicked = false;
    bool OrderCardShowed = false;
    bool InteriorBought = false;
    bool DiaryShowed = false;
    bool DailyShowed = false;
    bool QuestsShowed = false;
    bool TownFirstBuildingBought = false;
    bool TownSecondBuildingBought = false;
    bool Finished = false;

    void Describe(Fields& fields);
};

/// Remembers which lessons the player has seen, and reports the first steps through the game to analytics.
class Tutorial final : public Object {
public:
    Tutorial(OrdersModel& ordersModel, AnalyticsService& analytics);

    bool FirstItemClicked() const { return _data.FirstItemClicked; }
    void CompleteFirstItemClicked();
    bool HintBlinked() const { return _data.HintBlinked; }
    void CompleteHintBlinked() { Store(_data.HintBlinked, true); }

    bool HintLevelComplete() const { return _data.HintLevelComplete; }
    void CompleteHintLevel() { Store(_data.HintLevelComplete, true); }
    bool CompassLevelComplete() const { return _data.CompassLevelComplete; }
    void CompleteCompassLevel() { Store(_data.CompassLevelComplete, true); }
    bool MagnetLevelComplete() const { return _data.MagnetLevelComplete; }
    /// The last lesson: it finishes the tutorial.
    void CompleteMagnetLevel();

    /// The level in which each booster's lesson runs.
    int GetHintLevelId() const { return _data.HintLevelId; }
    void SetHintLevelId(int levelId) { Store(_data.HintLevelId, levelId); }
    int GetCompassLevelId() const { return _data.CompassLevelId; }
    void SetCompassLevelId(int levelId) { Store(_data.CompassLevelId, levelId); }
    int GetMagnetLevelId() const { return _data.MagnetLevelId; }
    void SetMagnetLevelId(int levelId) { Store(_data.MagnetLevelId, levelId); }

    bool OrderCardClicked() const { return _data.OrderCardClicked; }
    void SetOrderCardClicked(bool clicked) { Store(_data.OrderCardClicked, clicked); }
    bool OrderCardShowed() const { return _data.OrderCardShowed; }
    void SetOrderCardShowed(bool showed) { Store(_data.OrderCardShowed, showed); }

    /// Whether each panel was ever opened, and the call that says it just was.
    bool DiaryIsShowed() const { return _data.DiaryShowed; }
    void DiaryShowed() { Store(_data.DiaryShowed, true); }
    bool DailyIsShowed() const { return _data.DailyShowed; }
    void DailyShowed();
    bool QuestsIsShowed() const { return _data.QuestsShowed; }
    void QuestsShowed() { Store(_data.QuestsShowed, true); }

    bool TownFirstBuildingBought() const { return _data.TownFirstBuildingBought; }
    void TownFirstBuildingBuy();
    bool TownSecondBuildingBought() const { return _data.TownSecondBuildingBought; }
    void TownSecondBuildingBuy();
    bool TownTutorialComplete() const { return _data.TownFirstBuildingBought || _data.InteriorBought; }

    /// Only saves from the days of the house set these two.
    bool HouseDoorShowed() const { return _data.HouseDoorShowed; }
    bool InteriorBought() const { return _data.InteriorBought; }

    bool IsComplete() const { return _data.Finished; }
    /// Raises nothing, so it is saved with the next change.
    void FinishTutorial() { _data.Finished = true; }

    void SendAnalyticsStadyComplete(const std::string& description);

    TutorialSaveData GetSaveData() const { return _data; }
    void SetFromSave(const TutorialSaveData& tutorialSaveData) { _data = tutorialSaveData; }

    /// A lesson locks booster buttons with these while it runs. They are not saved.
    bool BoosterHintTemporaryLocked = false;
    bool BoosterCompassTemporaryLocked = false;
    bool BoostersAnotherTemporaryLocked = false;

    Event<> Changed;
    Event<> DailyShown;

private:
    template <class T>
    void Store(T& field, T value)
    {
        field = value;
        Changed.Raise();
    }

    void SendStep(const std::string& stepName);

    AnalyticsService& _analytics;
    TutorialSaveData _data;
};

}  // namespace tuckaway
