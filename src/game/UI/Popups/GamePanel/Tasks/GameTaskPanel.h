#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/Core/BoosterType.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelType.h"
#include "game/UI/Framework/PanelBase.h"

namespace tuckaway {

class BoostersPanel;
class Button;
class CheatDoubleTapBtn;
class Image;
class ITaskPanel;
class RectTransform;
class TaskPanelBase;
class Tutorial;

/// The bar at the foot of a level: the task panel of its kind, and the booster buttons. The player can slide it out of
/// the way. While a booster's lesson runs, it stays and lets only the lesson's presses through.
class GameTaskPanel final : public PanelBase {
public:
    static constexpr float HideDuration = 0.4f;

    void Describe(Fields& fields) override;

    /// Once. The bar stands on the lower edge of `rectTransform`.
    void Init(RectTransform& rectTransform, bool cheatModeActive, const Tutorial& tutorial);
    void PrepareOrder(const std::vector<ItemRequest>& requests, int orderId, LevelType behaviourType, bool isTournament,
                      int tournamentItemType);
    void PrepareBoosters(int boosterHintCount, int boosterCompasCount, int boosterMagnetCount,
                         bool hintsTutorialActiveInConfig);

    void Show() override;
    void Hide() override;
    void ChangeTaskPanelState();

    void CounterUpdated(const ItemRequest* item, int collectedCount);
    void UpdateGamePanelTime(int time, int fullTime);
    Node& GetTaskTransform(int itemId);
    Vec2 GetTaskPosition(int itemId) const;
    void ComboUpdate(float count, int nextCount);
    Vec2 GetComboCounterPosition() const;

    void UpdateBoostersCount(BoosterType boosterType, int count);
    Vec2 GetBoosterPosition(BoosterType boosterType) const;
    void ShowBoosters(bool hint, bool compass, bool magnet);
    void BlinkBoostersIcon(BoosterType boosterType);
    void UpdateBoosterCooldown(BoosterType boosterType, float progress);

    Event<BoosterType> OnBoosterClick;
    Event<> OnBackgroundClick;
    Event<> OnCompleteCheatClick;

private:
    void OnCreated() override;
    TaskPanelBase& PanelFor(LevelType behaviourType) const;
    void OnBoosterPressed(BoosterType boosterType);
    bool LessonHoldsTheBar() const;
    Tween Slide(bool away);

    Ref<Button> hideTasksButton;
    Ref<Image> hideTaskPanelIcon;
    Ref<TaskPanelBase> tasksPanel;
    Ref<TaskPanelBase> dailyTaskPanel;
    Ref<TaskPanelBase> specialOrderTaskPanel;
    Ref<TaskPanelBase> driveQuestsTaskPanel;
    Ref<BoostersPanel> boostersPanel;
    Ref<Button> backgroundButton;
    Ref<CheatDoubleTapBtn> completeCheatButton;
    float shiftValue = 100;

    bool _isTaskPanelHidden = false;
    Ref<RectTransform> _parentRectTransform;
    const Tutorial* _tutorial = nullptr;
    Ref<ITaskPanel> _currentTaskPanel;
    Tween _slide;
};

}  // namespace tuckaway
