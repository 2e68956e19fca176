#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class DailyQuestButton;
class DiaryButton;
class QuestsButton;
class TournamentsButton;

/// The buttons of the side features. Each draws its own badge and timer from its model.
class HudLobby final : public Component {
public:
    struct State {
        bool diaryMark;
        bool showDaily;
        bool dailyUnlocked;
        bool showTournaments;
        bool showQuests;
        bool questsUnlocked;
    };

    void Describe(Fields& fields) override;

    void Init(const State& state);
    void SetDiaryMark(bool mark);

    Event<> OnDiaryClick;
    Event<> OnDailyClick;
    Event<> OnTournamentsClick;
    Event<> OnQuestsClick;

private:
    void OnCreated() override;

    Ref<DiaryButton> _diaryButton;
    Ref<DailyQuestButton> _dailyQuestButton;
    Ref<TournamentsButton> _tournamentsButton;
    Ref<QuestsButton> _questsButton;
};

}  // namespace tuckaway
