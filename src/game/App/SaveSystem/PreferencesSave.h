#pragma once

#include "engine/core/DateTime.h"
#include "engine/data/OrderedSet.h"
#include "game/App/SaveSystem/ISaveSystem.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tuckaway {

class AnalyticsService;
class Application;
class DailyQuestModel;
class DiaryModel;
class IAdsSystem;
class IDevice;
class ISoundManager;
class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;
class PreferenceStore;
class QuestsModel;
class RoomModel;
class SpecialOrderModel;
class TimeService;
class TournamentsModel;
class TownMapModel;
class Tutorial;
struct PlayerData;

/// Keeps the game in the preference store, as one text for each model. What changed is written at most once a second,
/// when the focus goes, and at the end, and always in one transaction, so that a price and what it bought are never
/// saved apart.
///
/// A block that cannot be used comes from the copy made at the last good load, or else counts as missing.
class PreferencesSave final : public Object, public ISaveSystem {
public:
    PreferencesSave(PlayerInfo& playerInfo, ISoundManager& soundManager, OrdersModel& ordersModel, Tutorial& tutorial,
                    IAdsSystem& adsSystem, TimeService& timeService, RoomModel& roomModel, DiaryModel& diaryModel,
                    DailyQuestModel& dailyQuestModel, AnalyticsService& analytics, TournamentsModel& tournamentsModel,
                    SpecialOrderModel& specialOrderModel, QuestsModel& questsModel, TownMapModel& townMapModel,
                    PlayerConfigTown& playerConfigTown, PreferenceStore& store, Application& application,
                    IDevice& device);

    bool IsEmpty() const override { return _saveData.Empty; }
    bool SoundSettingsSaved() const override;
    bool AdsSaveExists() const override;
    void Tick() override;
    void Init() override;
    Task<> LoadSave() override;
    const std::string& GetUserId() const override { return _userId; }
    std::optional<SaveNotice> TakeNotice() override;
    void Dispose() override;

    /// One letter for every four characters of the identifier.
    static std::string GenerateUserName(const std::string& deviceId);

private:
    struct Block {
        std::string key;
        /// Hands a text to the owner, whose work on it the load then awaits. Throws for one that cannot be used.
        std::function<Task<>(const std::string&)> adopt;
        std::function<std::string()> serialize;
    };

    /// The last text read or written for each block.
    struct SaveData {
        bool Empty = true;
        std::map<std::string, std::string> Texts;
    };

    template <class Record, class Adopt, class ChangeEvent>
    void AddBlock(std::string key, ChangeEvent& changed, Adopt adopt, std::function<std::string()> serialize);
    template <class Model>
    void AddModel(std::string key, Model& model);

    void LoadUserId(IDevice& device);
    Task<> AdoptPlayer(const PlayerData& data, const PlayerConfigTown& levels);
    std::optional<Task<>> TryAdopt(const Block& block, const std::string& text, std::string_view source,
                                   bool isError = true);
    Task<> Recover(const Block& block);
    /// Takes a block that the store lacks from the copy, when the copy has one that can be used.
    std::optional<Task<>> RecoverMissing(const Block& block);
    std::optional<std::string> CopiedText(const std::string& key);

    void AddToChanged(const std::string& key);
    void OnFocusChanged(bool hasFocus);
    void RestartSavePause();
    void SaveOnCloud();

    PlayerInfo& _playerInfo;
    ISoundManager& _soundManager;
    const TimeService& _timeService;
    PreferenceStore& _store;
    Application& _application;

    /// In the order they are loaded.
    std::vector<Block> _blocks;
    OrderedSet<std::string> _changed;
    SaveData _saveData;
    /// What the copy held, once a load needed it.
    std::optional<std::map<std::string, std::string>> _copied;
    std::string _userId;
    DateTime _lastSaveTime;
    bool _inSave = false;
    bool _isInitialized = false;
    bool _disposing = false;
    bool _progressLost = false;
    int _failedSaves = 0;
    /// The notices given, so that each is given once.
    std::set<SaveNotice> _told;
};

}  // namespace tuckaway
