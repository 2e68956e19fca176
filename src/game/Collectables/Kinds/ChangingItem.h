#pragma once

#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

/// An item that takes another look when it is placed, and whenever its animation passes the mark "Change".
class ChangingItem : public CollectableItem {
public:
    virtual void Change() = 0;

private:
    void ChooseLook(const ItemSetup&) override { Change(); }
    void OnMark(const std::string& name, float) override
    {
        if (name == "Change") {
            Change();
        }
    }
};

}  // namespace tuckaway
