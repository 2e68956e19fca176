#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <vector>

namespace tuckaway {

class BuildingPanel;
class HUD;
class ICameraController;
class TownMapBuildingA;
class Tutorial;
class TutorialPanel;

TUCKAWAY_ENUM(TownTutorialStady, None, First);

/// Leads a new player to the first purchase: points at the farm, then at the popup's buy button. It lasts one visit.
class TownMapTutorial final : public Object {
public:
    TownMapTutorial(Tutorial& tutorial, HUD& hud, BuildingPanel& buildingPanel, ICameraController& cameraController,
                    TutorialPanel& tutorialPanel, std::vector<Ref<TownMapBuildingA>> buildings);

    bool Complete() const { return _complete; }
    /// Whether the lesson is over. If it is not, this starts it, or applies its locks again.
    bool CheckComplete(int level);
    /// The building popup has just been opened.
    Task<> CheckBoughtPopup();
    /// True when this purchase is the one that ends the lesson.
    bool CheckOnBuy();
    void HideDarkness();

    Event<bool> NeedLock;

private:
    Task<> Start();
    bool IsShowing() const;

    Tutorial& _tutorial;
    HUD& _hud;
    BuildingPanel& _buildingPanel;
    ICameraController& _cameraController;
    TutorialPanel& _tutorialPanel;
    std::vector<Ref<TownMapBuildingA>> _buildings;
    bool _complete = false;
    TownTutorialStady _stady = TownTutorialStady::None;
};

}  // namespace tuckaway
