#include "game/Progression/InstallProgression.h"

#include "engine/container/Container.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/RoomsModel/RoomModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {

void InstallProgression(Container& container)
{
    // The models subscribe as they are made, and each is made after those it takes. So whoever is asked for first,
    // a new level reaches the tournaments, then the orders, then the drive quests, which read the orders' newcomer.
    container.Bind<Tutorial>().Eagerly();
    container.Bind<OrdersModel>().Eagerly();
    container.Bind<DiaryModel>().Eagerly();
    container.Bind<DailyQuestModel>().Eagerly();
    container.Bind<TournamentsModel>().Eagerly();
    container.Bind<RoomModel>().Eagerly();
    container.Bind<SpecialOrderModel>().Eagerly();
    container.Bind<QuestsModel>().Eagerly();
    container.Bind<TownMapModel>().Eagerly();
}

}  // namespace tuckaway
