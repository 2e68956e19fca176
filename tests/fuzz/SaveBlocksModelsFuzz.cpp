// One block of the save as anything may have left it, under each of the store's keys, through the models alone: it is
// loaded, a frame runs, it is written, and the next load must accept what was written. The game is composed once for
// the process, so that an input costs a load and a save rather than a start of the game; the models keep what earlier
// inputs left in them, as they would keep a game's blocks that loaded before.
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzz/SaveKeys.h"
#include "game/App/SaveSystem/PreferencesSave.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/RoomsModel/RoomModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "platform/desktop/Options.h"
#include "support/FastForward.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tuckaway {
namespace {

/// Every commit of a store on a disk waits for the disk, some milliseconds; in memory it takes none.
const bool InMemory = [] {
    constexpr const char* MemoryFolder = "/dev/shm";
    return std::filesystem::is_directory(MemoryFolder) && setenv("TMPDIR", MemoryFolder, 1) == 0;
}();

class Game {
public:
    static constexpr double SavePause = 1.1;

    Game() : _runtime(_time, 1, BakedContent())
    {
        Options options;
        options.dataDir = _folder.Path();
        ComposeModels(_runtime.Services(), options);
        StartModels(_runtime, _time);
    }

    template <class T>
    T& Get()
    {
        return _runtime.Services().Get<T>();
    }

    /// The store holds that block alone, and there is no copy to take the others from.
    void Put(const std::string& key, const std::optional<std::string>& text)
    {
        PreferenceStore& store = Get<PreferenceStore>();
        store.Transaction([&] {
            for (const std::string& other : SaveKeys) {
                if (other != key && store.HasKey(other)) {
                    store.DeleteKey(other);
                }
            }
            if (text) {
                store.SetString(key, *text);
            }
        });
    }

    void Load()
    {
        std::filesystem::remove(_folder.Path() / "save.copy.db");
        LoadModels(_runtime, _time);
    }

    void Step()
    {
        _time.Advance(0.02);
        _runtime.Step();
    }

    /// What the block's owner raises when it changes, and the frame after the save's pause, which writes it.
    void Save(const std::string& key)
    {
        static const std::map<std::string, void (*)(Game&)> changes = {
            {"Ads", [](Game& game) { game.Get<IAdsSystem>().Changed.Raise(); }},
            {"SoundSettings", [](Game& game) { game.Get<ISoundManager>().Changed.Raise(true); }},
            {"UserData", [](Game& game) { game.Get<PlayerInfo>().Changed.Raise(true); }},
            {"SettingsData", [](Game& game) { game.Get<PlayerInfo>().SettingsChanged.Raise(true); }},
            {"OrdersData", [](Game& game) { game.Get<OrdersModel>().Changed.Raise(true); }},
            {"TutorialData", [](Game& game) { game.Get<Tutorial>().Changed.Raise(); }},
            {"RoomsData", [](Game& game) { game.Get<RoomModel>().Changed.Raise(true); }},
            {"DiaryData", [](Game& game) { game.Get<DiaryModel>().Changed.Raise(true); }},
            {"DailyQuestData", [](Game& game) { game.Get<DailyQuestModel>().Changed.Raise(true); }},
            {"AnalyticsData", [](Game& game) { game.Get<AnalyticsService>().Changed.Raise(true); }},
            {"TournamentsData", [](Game& game) { game.Get<TournamentsModel>().Changed.Raise(true); }},
            {"SpecialOrderData", [](Game& game) { game.Get<SpecialOrderModel>().Changed.Raise(true); }},
            {"QuestsData", [](Game& game) { game.Get<QuestsModel>().Changed.Raise(true); }},
            {"TownMapData", [](Game& game) { game.Get<TownMapModel>().Changed.Raise(true); }},
        };
        if (const auto found = changes.find(key); found != changes.end()) {
            found->second(*this);
        }
        // The save's own pause rather than the loss of the focus, whose return asks the clock again, on a thread.
        _time.Advance(SavePause);
        _runtime.Step();
    }

private:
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
    const std::string& key = tuckaway::SaveKeys[data[0] % tuckaway::SaveKeys.size()];
    game.Put(key, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    game.Load();
    game.Step();
    game.Save(key);

    // A second load costs as much as all the rest, so only one input in four, by the top bits of its first byte, has
    // one. What the other blocks wrote on their own is not this input's to check.
    if (data[0] < 0xC0) {
        return 0;
    }
    game.Put(key, game.Get<tuckaway::PreferenceStore>().GetString(key));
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
