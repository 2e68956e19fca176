// One block of the save as anything may have left it, under each of the store's keys, through the models alone: it is
// loaded, a frame runs, every block is written, and the next load must accept all that was written. The game is
// composed once for the process, so that an input costs a load and a save rather than a start of the game.
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/App/SaveSystem/PreferencesSave.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/InfrastructureInstaller.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/InstallProgression.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/RoomsModel/RoomModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Options.h"
#include "support/Folders.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace tuckaway {
namespace {

const std::array<std::string, 16> Keys = {
    "Ads",
    "SoundSettings",
    "SocialWallPost",
    "UserData",
    "SettingsData",
    "OrdersData",
    "TutorialData",
    "RoomsData",
    "DiaryData",
    "DailyQuestData",
    "AnalyticsData",
    "TournamentsData",
    "SpecialOrderData",
    "QuestsData",
    "TownMapData",
    "User_Name_Prefs",
};

class Game {
public:
    Game() : _runtime(_time, 1, BakedContent())
    {
        Options options;
        options.dataDir = _folder.Path();
        Container& services = _runtime.Services();
        InstallDesktopPlatform(services, options);
        ConfigsInstaller::InstallBindings(services);
        InstallInfrastructure(services);
        InstallProgression(services);
        services.Bind<PreferencesSave>();
        services.Compose();

        bool configured = false;
        const Object listener;
        Get<AnalyticsService>().Initialized.Subscribe(&listener, [&configured] { configured = true; });
        Get<AnalyticsService>().Initialize();
        RunUntil([&] { return configured; });
        Load();
        Get<PreferencesSave>().Init();
        Get<DailyQuestModel>().Init();
        Get<OrdersModel>().Init();
    }

    template <class T>
    T& Get()
    {
        return _runtime.Services().Get<T>();
    }

    void Put(const std::string& key, const std::string& text)
    {
        PreferenceStore& store = Get<PreferenceStore>();
        store.Transaction([&] {
            for (const std::string& other : Keys) {
                if (other != key && store.HasKey(other)) {
                    store.DeleteKey(other);
                }
            }
            store.SetString(key, text);
        });
    }

    void Load()
    {
        const Task<> load = Get<PreferencesSave>().LoadSave();
        RunUntil([&] { return !load.IsRunning(); });
        load.Result();
    }

    void Step()
    {
        _time.Advance(0.02);
        _runtime.Step();
    }

    /// What the entry point and the models ask for at the loss of the focus, for every block at once.
    void SaveAll()
    {
        Get<IAdsSystem>().Changed.Raise();
        Get<Tutorial>().Changed.Raise();
        for (Event<bool>* changed :
             {&Get<ISoundManager>().Changed, &Get<PlayerInfo>().Changed, &Get<PlayerInfo>().SettingsChanged,
              &Get<OrdersModel>().Changed, &Get<RoomModel>().Changed, &Get<DiaryModel>().Changed,
              &Get<DailyQuestModel>().Changed, &Get<AnalyticsService>().Changed, &Get<TournamentsModel>().Changed,
              &Get<SpecialOrderModel>().Changed, &Get<QuestsModel>().Changed, &Get<TownMapModel>().Changed}) {
            changed->Raise(true);
        }
        Get<Application>().SetFocus(false);
        Get<Application>().SetFocus(true);
    }

private:
    void RunUntil(const std::function<bool()>& isDone)
    {
        for (const double deadline = _time.Seconds() + 60; !isDone(); Step()) {
            if (_time.Seconds() > deadline) {
                throw std::runtime_error("the load does not end");
            }
        }
    }

    TemporaryFolder _folder;
    VirtualTime _time;
    Runtime _runtime;
};

}  // namespace
}  // namespace tuckaway

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // A block that cannot be used is logged, and the game goes on without it.
    const tuckaway::Log::Capture log;
    static tuckaway::Game game;
    game.Put(tuckaway::Keys[data[0] % tuckaway::Keys.size()],
             std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    game.Load();
    game.Step();
    game.SaveAll();

    const tuckaway::Log::Capture again;
    game.Load();
    for (const std::string& error : again.errors) {
        if (error.find("cannot be used") != std::string::npos) {
            fmt::print(stderr, "The game did not accept what it wrote: {}\n", error);
            std::abort();
        }
    }
    return 0;
}
