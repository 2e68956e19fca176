/*
 * Ties each model to a key in the preference store through a list of blocks, each able to adopt a
 * text and to produce one. `LoadSave` walks the list in order and falls back to the copy for a
 * block that is missing or unusable. After `Init`, the models' change events collect keys in
 * `_changed`, and `SaveOnCloud` writes those keys together, called from `Tick`, on loss of focus
 * and from `Dispose`.
 */
#include "game/App/SaveSystem/PreferencesSave.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/Unicode.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/RoomsModel/RoomModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "platform/Device.h"

#include <utility>

namespace tuckaway {

namespace {

constexpr const char* UserIdKey = "User_Name_Prefs";
constexpr const char* AdsKey = "Ads";
constexpr const char* SoundSettingsKey = "SoundSettings";
constexpr const char* RoomsKey = "RoomsData";
constexpr double SavePauseSeconds = 1;
/// One failure is tried again unseen; this many in a row will not mend by themselves.
constexpr int FailedSavesBeforeNotice = 3;

// Throws instead of returning a default, so that `TryAdopt` can turn to the copy. `IsUsable` is
// asked only of record types that have it.
template <class Record>
Record Parse(const std::string& text)
{
    const Value value = ParseJson(text);
    if (!value.IsMap()) {
        value.Fail("expected a record");
    }
    auto record = FromValue<Record>(value, Stored);
    if constexpr (requires { record.IsUsable(); }) {
        if (!record.IsUsable()) {
            value.Fail("it holds values that no game could have written");
        }
    }
    return record;
}

template <class Record>
std::string Serialize(const Record& record)
{
    return WriteJson(ToValue(record));
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    for (const char32_t letter : DecodeUtf8(text)) {
        if (letter > 0xFFFF) {
            // A letter above 0xFFFF becomes two units. For 0x1F600 the high one is 0xD800 +
            // (0xF600 >> 10) = 0xD83D, and the low one is 0xDC00 + 0x200 = 0xDE00. The low half
            // needs no subtraction, as 0x10000 leaves the last ten bits alone.
            units += static_cast<char16_t>(0xD800 + ((letter - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (letter & 0x3FF));
        } else {
            units += static_cast<char16_t>(letter);
        }
    }
    return units;
}

}  // namespace

// The order of the blocks here is the order of loading. The closures refer to the models
// themselves, so the models must outlive this object.
PreferencesSave::PreferencesSave(PlayerInfo& playerInfo, ISoundManager& soundManager, OrdersModel& ordersModel,
                                 Tutorial& tutorial, IAdsSystem& adsSystem, TimeService& timeService,
                                 RoomModel& roomModel, DiaryModel& diaryModel, DailyQuestModel& dailyQuestModel,
                                 AnalyticsService& analytics, TournamentsModel& tournamentsModel,
                                 SpecialOrderModel& specialOrderModel, QuestsModel& questsModel,
                                 TownMapModel& townMapModel, PlayerConfigTown& playerConfigTown, PreferenceStore& store,
                                 Application& application, IDevice& device)
    : _playerInfo(playerInfo), _soundManager(soundManager), _timeService(timeService), _store(store),
      _application(application)
{
    AddBlock<AdsModel>(
        AdsKey, adsSystem.Changed, [&](const AdsModel& model) { adsSystem.SetModel(model); },
        [&] { return Serialize(adsSystem.Model()); });
    AddBlock<SoundManagerSettings>(
        SoundSettingsKey, soundManager.Changed, [&](SoundManagerSettings settings) { soundManager.Init(settings); },
        [&] { return Serialize(soundManager.Settings()); });
    // Nobody owns this one any more, but a save that has it is not empty.
    _blocks.push_back({"SocialWallPost", [](const std::string&) { return Task<>(); }, nullptr});
    AddBlock<PlayerData>(
        "UserData", playerInfo.Changed, [&](const PlayerData& data) { return AdoptPlayer(data, playerConfigTown); },
        [&] { return playerInfo.GetSerializedPlayerData(); });
    AddBlock<SettingsData>(
        "SettingsData", playerInfo.SettingsChanged, [&](SettingsData data) { playerInfo.InitializeSettings(data); },
        [&] { return playerInfo.GetSerializedSettingData(); });
    AddModel("OrdersData", ordersModel);
    AddModel("TutorialData", tutorial);
    AddModel(RoomsKey, roomModel);
    AddModel("DiaryData", diaryModel);
    AddModel("DailyQuestData", dailyQuestModel);
    AddModel("AnalyticsData", analytics);
    AddModel("TournamentsData", tournamentsModel);
    AddModel("SpecialOrderData", specialOrderModel);
    AddModel("QuestsData", questsModel);
    AddModel("TownMapData", townMapModel);

    // The pause is measured by this clock, so it starts afresh from the clock's reading once the
    // service is initialized.
    timeService.OnInitialized.Subscribe(this, &PreferencesSave::RestartSavePause);
    LoadUserId(device);
}

template <class Record, class Adopt, class ChangeEvent>
void PreferencesSave::AddBlock(std::string key, ChangeEvent& changed, Adopt adopt,
                               std::function<std::string()> serialize)
{
    // An event without a `needSave` always asks for it.
    changed.Subscribe(this, [this, key](auto... needSave) {
        // A fold over `&&` with no arguments is true, and with several flags a single false one
        // skips the save.
        if ((needSave && ...)) {
            AddToChanged(key);
        }
    });
    // Not a coroutine: a text that cannot be parsed throws during the call itself, inside the
    // `try` of `TryAdopt`, and not later when the task is awaited. An adopter that returns nothing
    // gives a finished task.
    const auto adoptText = [adopt](const std::string& text) -> Task<> {
        if constexpr (std::is_void_v<std::invoke_result_t<Adopt, Record>>) {
            adopt(Parse<Record>(text));
            return {};
        } else {
            return adopt(Parse<Record>(text));
        }
    };
    _blocks.push_back({std::move(key), adoptText, std::move(serialize)});
}

// Takes the record type from what `GetSaveData` returns, so a model needs just that method,
// `SetFromSave` and a `Changed` event.
template <class Model>
void PreferencesSave::AddModel(std::string key, Model& model)
{
    using Record = std::remove_cvref_t<decltype(model.GetSaveData())>;
    AddBlock<Record>(
        std::move(key), model.Changed, [&](Record record) { model.SetFromSave(std::move(record)); },
        [&] { return Serialize(model.GetSaveData()); });
}

// Looks in the store, then in the copy, and makes a new id only when both lack one. The device's
// identifier is preferred to a random one, because the same identifier gives the same name again.
void PreferencesSave::LoadUserId(IDevice& device)
{
    if (const std::optional<std::string> stored = _store.GetString(UserIdKey)) {
        _userId = *stored;
        return;
    }
    // A player whose store lost the id is still the player of the copy.
    const std::optional<std::string> copied = _store.GetCopiedString(UserIdKey);
    const std::string deviceId = device.UniqueIdentifier();
    _userId = copied ? *copied : GenerateUserName(deviceId == IDevice::NoIdentifier ? device.NewGuid() : deviceId);
    // A failed write is only logged: the id still serves this run, and the next start goes through
    // the same steps.
    try {
        _store.SetString(UserIdKey, _userId);
    } catch (const StorageError& error) {
        Log::Error("The user id was not saved: {}", error.what());
    }
}

std::string PreferencesSave::GenerateUserName(const std::string& deviceId)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::size_t PieceLength = 4;

    Log::Info("GenerateUserName {}", deviceId);
    const std::u16string units = ToUtf16(deviceId);
    std::string name;
    // Counts UTF-16 units, and the last piece may be shorter than four. An identifier of 36 units
    // gives 9 letters, and an empty one gives an empty name.
    for (std::size_t start = 0; start < units.size(); start += PieceLength) {
        std::size_t sum = 0;
        for (const char16_t unit : units.substr(start, PieceLength)) {
            sum += unit;
        }
        // For "abcd" the sum is 97 + 98 + 99 + 100 = 394, and 394 % 52 = 30, which picks 'E'.
        name += Letters[sum % Letters.size()];
    }
    Log::Info("AfterGenerateUserName {}", name);
    return name;
}

bool PreferencesSave::SoundSettingsSaved() const
{
    return _saveData.Texts.contains(SoundSettingsKey);
}

bool PreferencesSave::AdsSaveExists() const
{
    return _saveData.Texts.contains(AdsKey);
}

Task<> PreferencesSave::LoadSave()
{
    // Both are cleared so that a repeated load judges the store afresh and reads the copy again if
    // it needs it.
    _saveData = {};
    _copied.reset();
    // Turns false once any block had to be recovered or dropped. A block that neither the store
    // nor the copy has leaves it true, as an owner that never changed has written nothing.
    bool isWhole = true;
    for (const Block& block : _blocks) {
        const std::optional<std::string> text = _store.GetString(block.key);
        if (!text) {
            // Blocks are written as they change, and never taken out, so one that the copy has was lost.
            if (const std::optional<Task<>> adoption = RecoverMissing(block)) {
                _saveData.Empty = false;
                isWhole = false;
                co_await *adoption;
            }
            continue;
        }
        _saveData.Empty = false;
        const std::optional<Task<>> adoption = TryAdopt(block, *text, "saved game");
        isWhole = isWhole && adoption;
        // Awaited block by block, so an owner has finished with its text before the next block is
        // adopted.
        co_await (adoption ? *adoption : Recover(block));
    }

    // Owners whose block was absent or dropped have not been set up yet; these three steps start
    // them without saved data.
    if (!_playerInfo.Initialized()) {
        co_await _playerInfo.Initialize();
    }
    if (!_playerInfo.SettingsInitialized()) {
        _playerInfo.InitializeSettings(std::nullopt);
    }
    if (!_soundManager.Settings()) {
        _soundManager.Init(std::nullopt);
    }
    // The copy is replaced last, and only by a game that grew from the one it holds.
    if (isWhole) {
        _store.KeepCopy();
    }
    _progressLost = _progressLost || _store.LostProgress();
    if (_progressLost) {
        NoticeWaiting.Raise();
    }
    RestartSavePause();
}

// Throws before any task exists, so `TryAdopt` catches it and the player's block is recovered like
// any other. The store is asked about the rooms, because their block is loaded after this one.
Task<> PreferencesSave::AdoptPlayer(const PlayerData& data, const PlayerConfigTown& levels)
{
    // A save with rooms counted its levels by another table, and is given a new level when it is converted.
    if (!levels.FindPlayerXpLevel(data.PlayerLevel) && !_store.HasKey(RoomsKey)) {
        throw DataError({}, "no such level", "PlayerLevel");
    }
    return _playerInfo.Initialize(data);
}

std::optional<Task<>> PreferencesSave::TryAdopt(const Block& block, const std::string& text, std::string_view source,
                                                bool isError)
{
    try {
        const Task<> adoption = block.adopt(text);
        // Noted only after `adopt` accepted the text, so a rejected text never shows up in
        // `SoundSettingsSaved` or `AdsSaveExists`.
        _saveData.Texts[block.key] = text;
        return adoption;
    } catch (const std::exception& error) {
        const std::string_view reason = error.what();
        Log::Write(isError ? Log::Level::Error : Log::Level::Warning, "{} of the {} cannot be used: {}",
                   fmt::make_format_args(block.key, source, reason));
        return std::nullopt;
    }
}

std::optional<std::string> PreferencesSave::CopiedText(const std::string& key)
{
    // Read once for all the blocks that need it.
    if (!_copied) {
        _copied = _store.GetCopiedStrings();
    }
    const auto found = _copied->find(key);
    return found == _copied->end() ? std::nullopt : std::optional(found->second);
}

// Returns nothing when the copy lacks the block or its text is unusable, and the load then treats
// the block as never written.
std::optional<Task<>> PreferencesSave::RecoverMissing(const Block& block)
{
    const std::optional<std::string> copied = CopiedText(block.key);
    if (!copied) {
        return std::nullopt;
    }
    // A copy that cannot be used either was reported when the block was dropped.
    std::optional<Task<>> adoption = TryAdopt(block, *copied, "saved game's copy", false);
    if (!adoption) {
        return std::nullopt;
    }
    Log::Error("{} is missing from the saved game; it comes from the copy", block.key);
    _progressLost = true;
    try {
        // Written straight to the store, since `AddToChanged` ignores keys until `Init`. If this
        // fails, the adopted progress still holds for this run.
        _store.SetString(block.key, *copied);
    } catch (const StorageError& error) {
        Log::Error("{} was not mended in the saved game: {}", block.key, error.what());
    }
    return adoption;
}

Task<> PreferencesSave::Recover(const Block& block)
{
    // Must come before the key is overwritten or deleted below, while the store still has the
    // damaged text.
    _store.SetDamagedAside();
    _progressLost = true;
    const std::optional<std::string> copied = CopiedText(block.key);
    const std::optional<Task<>> adoption = copied ? TryAdopt(block, *copied, "saved game's copy") : std::nullopt;

    // Its owner may not change for a long time, and until then every start would find the same damage.
    try {
        adoption ? _store.SetString(block.key, *copied) : _store.DeleteKey(block.key);
    } catch (const StorageError& error) {
        Log::Error("{} was not mended in the saved game: {}", block.key, error.what());
    }
    // With nothing adopted, an empty task lets the load go on, and the owner keeps its state
    // without saved data.
    return adoption.value_or(Task<>());
}

std::optional<SaveNotice> PreferencesSave::TakeNotice()
{
    const std::pair<SaveNotice, bool> notices[] = {
        {SaveNotice::ProgressLost, _progressLost},
        {SaveNotice::SavingFails, _failedSaves >= FailedSavesBeforeNotice},
    };
    for (const auto& [notice, holds] : notices) {
        // `holds` is tested first, because the insertion marks the notice as told. When both hold,
        // the first call returns `ProgressLost` and the next one `SavingFails`.
        if (holds && _told.insert(notice).second) {
            return notice;
        }
    }
    return std::nullopt;
}

void PreferencesSave::Init()
{
    _isInitialized = true;
    // Subscribed this late so as to come after the entry point, which asks for the player's state to be saved.
    _application.FocusChanged.Subscribe(this, &PreferencesSave::OnFocusChanged);
    Log::Info("SaveProcess start");
}

void PreferencesSave::AddToChanged(const std::string& key)
{
    // Models also report changes while they adopt their saved texts; those came from the store and
    // need no writing back.
    if (_isInitialized) {
        _changed.insert(key);
    }
}

// Writes nothing without focus, as `OnFocusChanged` has already saved when it went. The distance
// in time is taken without its sign: a clock set back by an hour gives 3600 seconds, which is past
// the pause, so the save goes ahead.
void PreferencesSave::Tick()
{
    if (!_isInitialized || !_application.HasFocus()) {
        return;
    }
    // A clock that was set back must not hold the saving up until it has caught up again.
    if (std::abs((_timeService.UtcNow() - _lastSaveTime).TotalSeconds()) >= SavePauseSeconds) {
        SaveOnCloud();
    }
}

void PreferencesSave::OnFocusChanged(bool hasFocus)
{
    if (!hasFocus) {
        SaveOnCloud();
    }
}

void PreferencesSave::Dispose()
{
    if (_isInitialized && !_application.HasFocus()) {
        // Writing the player's state counts the energy as accounted for up to now.
        _playerInfo.RestoreEnergy();
    }
    // Set before the last save, so that a failure there raises no notice. `_isInitialized` is
    // cleared only after it, because `SaveOnCloud` does nothing without that flag.
    _disposing = true;
    SaveOnCloud();
    _isInitialized = false;
}

void PreferencesSave::RestartSavePause()
{
    _lastSaveTime = _timeService.UtcNow();
}

void PreferencesSave::SaveOnCloud()
{
    // `_inSave` turns away a save that is asked for while another is running.
    if (!_isInitialized || _inSave || _changed.empty()) {
        return;
    }
    _inSave = true;
    // Restarted before the attempt, so a failed save also waits out the pause before `Tick` tries
    // again.
    RestartSavePause();

    // Takes the keys out first, so that a change reported during the writing lands in the emptied
    // set and is not lost.
    OrderedSet<std::string> keys = std::exchange(_changed, {});
    try {
        // Works on a copy, which replaces `_saveData.Texts` only after the transaction has
        // succeeded; on failure the noted texts stay as they were.
        std::map<std::string, std::string> texts = _saveData.Texts;
        _store.Transaction([&] {
            for (const std::string& key : keys) {
                // The search finds a block for each key, because `AddBlock` uses one key for both
                // the subscription and the block. The block without a serializer has no
                // subscription, so its key never gets here.
                texts[key] = std::ranges::find(_blocks, key, &Block::key)->serialize();
                _store.SetString(key, texts[key]);
            }
        });
        _saveData.Texts = std::move(texts);
        _failedSaves = 0;
    } catch (const std::exception& error) {
        Log::Error("The game was not saved: {}", error.what());
        // At the end there are no screens left to tell.
        if (++_failedSaves == FailedSavesBeforeNotice && !_disposing) {
            // The test is for equality, so a run of failures raises this once, at the third. A
            // success sets the count back to 0.
            NoticeWaiting.Raise();
        }
        // Joins the keys that failed with those that changed meanwhile. Only keys are kept, so the
        // next attempt serializes the models as they are by then.
        for (const std::string& key : _changed) {
            keys.insert(key);
        }
        _changed = std::move(keys);
    }
    _inSave = false;
}

}  // namespace tuckaway
