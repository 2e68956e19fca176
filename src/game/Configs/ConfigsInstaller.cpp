/*
 * Binds each configuration class to a file under the content folder, and lists the pictures,
 * sounds and texts that the loaded assets name. InstallBindings registers one factory per asset
 * through BindAsset; when a factory runs, it parses the file, reads it into a new object and looks
 * its pictures up if there is a SpriteCatalog. ListNamedContent fetches the assets from the same
 * container, so the bindings must be in place first.
 */
#include "game/Configs/ConfigsInstaller.h"

#include "engine/container/Container.h"
#include "engine/core/Log.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"
#include "engine/data/Yaml.h"
#include "engine/render/SpriteCatalog.h"
#include "game/Configs/AssetCameraConfig.h"
#include "game/Configs/AudioConfig.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/DialogsConfig.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Configs/NotificationDataConfig.h"
#include "game/Configs/OldOrderConfig.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/QuestsConfig.h"
#include "game/Configs/RoomsConfig.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/SpritesConfig.h"
#include "game/Configs/TasksConfig.h"
#include "game/Configs/TournamentsConfig.h"

namespace tuckaway {
namespace {

// A missing picture costs a warning, not the load: its sprite stays empty and the loop goes on.
void LookUpSprites(const std::vector<AuthoredSprite*>& sprites, SpriteCatalog& catalog)
{
    for (AuthoredSprite* sprite : sprites) {
        // The cast to the base class assigns only the Sprite part, so authoredName survives for
        // the warning below and for ListPictures.
        static_cast<Sprite&>(*sprite) = catalog.Find(sprite->authoredName);
        if (!*sprite) {
            Log::Warning("The configuration names a picture that does not exist: {}", sprite->authoredName);
        }
    }
}

// Only the exact extension .json selects the JSON parser: tables/ShopConfig.json goes there, and
// configs/camera.yaml, like any other extension, to the YAML loader.
Value LoadAssetFile(const std::filesystem::path& file)
{
    return file.extension() == ".json" ? ParseJson(ReadFile(file)) : LoadYaml(file);
}

// The lambda keeps the pointer and not a copy of the text, so the path must outlive the binding,
// as a string literal does. The binding is returned so that the caller can add As or Eagerly.
template <class Asset>
Container::Binding<Asset> BindAsset(Container& container, const char* file)
{
    return container.Bind<Asset>([file](Container& services) {
        auto asset = services.Create<Asset>();
        // Has to come before the sprite lookup, which needs the authored names that reading fills
        // in.
        Codec<Asset>::Read(LoadAssetFile(services.Get<ContentFolder>().path / file), *asset, {});
        // Decided at compile time, so an asset class without Sprites() still builds. A new class
        // that has one is picked up here by itself, but must be added by hand to the list in
        // ListNamedContent.
        if constexpr (requires { asset->Sprites(); }) {
            if (auto* catalog = services.TryGet<SpriteCatalog>()) {
                LookUpSprites(asset->Sprites(), *catalog);
            }
        }
        return asset;
    });
}

template <class... Assets>
std::set<std::string> ListPictures(Container& container)
{
    std::set<std::string> names;
    // The braced list needs a single element type, so Sprites() must return the same vector type
    // for all the Assets given.
    for (const auto& sprites : {container.Get<Assets>().Sprites()...}) {
        for (const AuthoredSprite* sprite : sprites) {
            names.insert(sprite->authoredName);
        }
    }
    return names;
}

// Haptic clips are not among the names, as IAudioConfig gives them out only by id.
std::set<std::string> ListSounds(const IAudioConfig& audio)
{
    std::set<std::string> names;
    // Generic because each list holds a different ClipOf type.
    const auto add = [&names](const auto& clips) {
        for (const auto& clip : clips) {
            names.insert(clip.Clip);
        }
    };
    add(audio.AmbientClips());
    add(audio.BackroundClips());
    add(audio.MetaGameClips());
    add(audio.UIClips());
    return names;
}

std::set<std::string> ListTextKeys(Container& container)
{
    std::set<std::string> keys;
    for (const LevelConfig& level : container.Get<LevelsConfig>().Levels()) {
        keys.insert(level.NameId);
    }
    for (const CharacterConfig& character : container.Get<CharactersConfig>().CharacterConfigs) {
        // The prefix is part of the key: a CharacterNameFull of "Rose" is listed as "Custom/Rose".
        // The item descriptions below are whole keys already.
        keys.insert("Custom/" + character.CharacterNameFull);
        for (const CharacterItemConfig& item : character.Items) {
            keys.insert(item.DescriptionId);
        }
    }
    for (const CollectableItemConfig& kind : container.Get<CollectableItemsConfig>().Items()) {
        // LocalizationNameId is a whole key; only the two tournament names take the prefix.
        keys.insert({kind.LocalizationNameId, "UI/" + kind.TournamentNameId, "UI/" + kind.TournamentDescriptionId});
    }
    for (const DailyTask& task : container.Get<DailyQuestConfig>().Tasks()) {
        keys.insert("UI/" + task.Name);
    }
    for (const NotificationData& notification : container.Get<NotificationDataConfig>().Datas()) {
        keys.insert({notification.Title, notification.Description});
    }
    for (const DialogConfig& dialog : container.Get<DialogsConfig>().Dialogs()) {
        keys.insert(dialog.DialogIds.begin(), dialog.DialogIds.end());
    }
    return keys;
}

}  // namespace

void ConfigsInstaller::InstallBindings(Container& container)
{
    BindAsset<GameConfiguration>(container, "configs/game.yaml").Eagerly();
    // The only binding here without Eagerly(): this config needs a Screen, which the others do
    // without.
    BindAsset<AssetCameraConfig>(container, "configs/camera.yaml").As<ICameraConfig>();
    BindAsset<LevelsConfig>(container, "configs/levels.yaml").Eagerly();
    BindAsset<AudioConfig>(container, "configs/audio.yaml").As<IAudioConfig>().Eagerly();
    BindAsset<SpritesConfig>(container, "configs/sprites.yaml").As<ISpritesConfig>().Eagerly();
    BindAsset<OrdersConfig>(container, "tables/OrdersConfig.json").Eagerly();
    BindAsset<OldOrderConfig>(container, "tables/OldOrderConfig.json").Eagerly();
    BindAsset<CharactersConfig>(container, "configs/characters.yaml").Eagerly();
    BindAsset<PlayerConfigTown>(container, "tables/PlayerConfigTown.json").Eagerly();
    BindAsset<DialogsConfig>(container, "configs/dialogs.yaml").Eagerly();
    BindAsset<TasksConfig>(container, "tables/TasksConfig.json").Eagerly();
    BindAsset<ShopConfig>(container, "tables/ShopConfig.json").Eagerly();
    BindAsset<RoomsConfig>(container, "configs/rooms.yaml").Eagerly();
    BindAsset<DiaryConfig>(container, "tables/DiaryConfig.json").Eagerly();
    BindAsset<DailyQuestConfig>(container, "tables/DailyQuestConfig.json").Eagerly();
    BindAsset<NotificationDataConfig>(container, "configs/notifications.yaml").Eagerly();
    BindAsset<CollectableItemsConfig>(container, "configs/item-kinds.yaml").Eagerly();
    BindAsset<TournamentsConfig>(container, "tables/TournamentsConfig.json").Eagerly();
    BindAsset<SpecialOrderConfig>(container, "tables/SpecialOrderConfig.json").Eagerly();
    BindAsset<QuestsConfig>(container, "tables/QuestsConfig.json").Eagerly();
    BindAsset<BuildingsConfig>(container, "tables/BuildingsConfig.json").Eagerly();
}

NamedContent ConfigsInstaller::ListNamedContent(Container& container)
{
    return {
        .pictures = ListPictures<LevelsConfig, SpritesConfig, CharactersConfig, RoomsConfig, CollectableItemsConfig,
                                 SpecialOrderConfig>(container),
        .sounds = ListSounds(container.Get<IAudioConfig>()),
        .textKeys = ListTextKeys(container),
    };
}

}  // namespace tuckaway
