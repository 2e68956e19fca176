#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class Image;
class Text;
struct CollectableItemConfig;

/// The page that introduces a new tournament.
class TournamentsPanelStart final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `item` is null for a kind that has no entry.
    void Show(TimeSpan timeLeft, const CollectableItemConfig* item);
    void Hide();

    /// Once for each showing.
    Event<> OnPlayClick;

private:
    void OnCreated() override;

    Ref<Button> _playBtn;
    Ref<Text> _timeTxt;
    Ref<Text> _caption;
    Ref<Text> _description;
    Ref<Image> _itemImage;
    bool _clicked = false;
};

}  // namespace tuckaway
