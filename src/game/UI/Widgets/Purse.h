#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class PlayerInfo;
class Text;

/// The player's coins and gems, on a screen that takes the HUD's place.
class Purse final : public Component {
public:
    explicit Purse(PlayerInfo& playerInfo) : _playerInfo(playerInfo) {}

    void Describe(Fields& fields) override;

private:
    void Update() override;

    const PlayerInfo& _playerInfo;
    Ref<Text> _coinsTxt;
    Ref<Text> _gemsTxt;
};

}  // namespace tuckaway
