#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class FlagIcon;
class Text;
class TournamentsModel;

/// Counts down to the end of the tournament or to the next one, with the rewards that wait and a flag when either is
/// near. It can be pressed only while there is something to open.
class TournamentsButton final : public Component {
public:
    explicit TournamentsButton(TournamentsModel& tournamentsModel) : _tournamentsModel(tournamentsModel) {}

    void Describe(Fields& fields) override;

    void Init(bool localShow);
    /// Only an important change redraws the badge and the flag.
    void OnInfoChanged(bool important);
    void TournamentsModelOnTimeUpdated(TimeSpan timeSpan);

    Event<> OnButtonClick;

private:
    void OnCreated() override;
    void UpdateFlag();

    TournamentsModel& _tournamentsModel;

    Ref<Button> _button;
    Ref<Text> _timeTxt;
    Ref<Text> _countTxt;
    Ref<Node> _countObject;
    Ref<FlagIcon> _flag;
    bool _localShow = false;
    /// Before the first time update the model's time left means nothing.
    bool _firstInitComplete = false;
};

}  // namespace tuckaway
