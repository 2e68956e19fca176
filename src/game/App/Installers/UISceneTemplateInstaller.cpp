/*
 * Exposes five templates as named fields and binds one pool for each, typed by the component that
 * the pool hands out. `InstallBindings` passes on whatever the fields hold, so they must be filled
 * before it runs.
 */
#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Pool.h"
#include "game/UI/Effects/FlyingImage.h"
#include "game/UI/Popups/Diary/DiaryCard.h"
#include "game/UI/Popups/Orders/OrderCard.h"
#include "game/UI/Popups/Quests/DriveQuestCard.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelRewardCard.h"

namespace tuckaway {

/// Binds the pools of the flying images and of the lists' cards.
class UISceneTemplateInstaller final : public Installer {
public:
    // These names are the keys of the templates, so renaming one also means changing the data that
    // sets it. A new card needs a member, a line here and a pool below.
    void Describe(Fields& fields) override
    {
        fields("flyingImage", _flyingImage);
        fields("orderCard", _orderCard);
        fields("diaryCard", _diaryCard);
        fields("tournamentsRewardCard", _tournamentsRewardCard);
        fields("driveQuestCard", _driveQuestCard);
    }

    void InstallBindings(Container& container) override
    {
        BindPool<FlyingImage>(container, _flyingImage);
        BindPool<OrderCard>(container, _orderCard);
        BindPool<DiaryCard>(container, _diaryCard);
        BindPool<TournamentsPanelRewardCard>(container, _tournamentsRewardCard);
        BindPool<DriveQuestCard>(container, _driveQuestCard);
    }

private:
    Template _flyingImage;
    Template _orderCard;
    Template _diaryCard;
    Template _tournamentsRewardCard;
    Template _driveQuestCard;
};

TUCKAWAY_COMPONENT(UISceneTemplateInstaller);

}  // namespace tuckaway
