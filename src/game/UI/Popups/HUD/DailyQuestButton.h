#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class DailyQuestConfig;
class DailyQuestModel;
class Text;
class Tutorial;

/// Opens the calendar, and counts its open days. It has neither badge nor arrow until the calendar has started.
class DailyQuestButton final : public Component {
public:
    DailyQuestButton(DailyQuestModel& dailyQuestModel, DailyQuestConfig& dailyQuestConfig, Tutorial& tutorial);

    void Describe(Fields& fields) override;

    /// Also starts the calendar, when it is shown and unlocked.
    void Init(bool show, bool dailyUnlocked);
    void OnInfoChanged();
    void Hide() { GetNode().SetActive(false); }
    void HideTutorialArrow() { _tutorialArrow->SetActive(false); }

    Event<> OnButtonClick;

private:
    void OnCreated() override;
    void UpdateLocker(bool dailyUnlocked);

    DailyQuestModel& _dailyQuestModel;
    const DailyQuestConfig& _dailyQuestConfig;
    Tutorial& _tutorial;

    Ref<Button> _button;
    Ref<Node> _mark;
    Ref<Text> _countTxt;
    Ref<Node> _timerObject;
    Ref<Text> _description;
    Ref<Node> _tutorialArrow;
    Ref<Node> _locker;
    Ref<Text> _lockerText;
};

}  // namespace tuckaway
