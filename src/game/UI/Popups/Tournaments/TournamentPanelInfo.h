/*
 * Declares a page that its owner switches on and off, and that reports through `OnOk` when the
 * player is done reading.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;

/// The page with the tournament's rules.
class TournamentPanelInfo final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    Event<> OnOk;

private:
    void OnCreated() override;

    Ref<Button> _okBtn;
};

}  // namespace tuckaway
