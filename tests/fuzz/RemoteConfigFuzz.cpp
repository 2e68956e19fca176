// Whatever a configuration server answers, applied to every asset that takes remote values: afterwards each of their
// numbers lies in its range, and a new game can start. An out-of-range number is a finding, as a crash is.
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/RemoteConfigObjectsMap.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "platform/RemoteValues.h"
#include "support/ShippedConfigs.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using namespace tuckaway;

/// The shipped assets, read once; each input starts from copies of them.
struct Shipped {
    Shipped()
    {
        ShippedConfigs configs;
        game = configs.Get<GameConfiguration>();
        shop = configs.Get<ShopConfig>();
        tournaments = configs.Get<TournamentsConfig>();
        special = configs.Get<SpecialOrderConfig>();
        defaults = RemoteConfigObjectsMap(game, shop, tournaments, special).GetDefault();
    }

    GameConfiguration game;
    ShopConfig shop;
    TournamentsConfig tournaments;
    SpecialOrderConfig special;
    RemoteDefaults defaults;
};

/// As the server's answer reaches the game: texts as they are, anything else as its JSON.
RemoteValues::Texts Texts(const Value& answer)
{
    RemoteValues::Texts texts;
    for (std::size_t i = 0; i < answer.Keys().size(); ++i) {
        if (const Value& value = answer.Items()[i]; !value.IsNull()) {
            texts[answer.Keys()[i]] = value.IsText() ? value.AsText() : WriteJson(value);
        }
    }
    return texts;
}

void Require(bool holds, const std::string& what)
{
    if (!holds) {
        throw std::logic_error(what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Shipped shipped;
    Value answer;
    try {
        answer = ParseJson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // Not JSON: the game goes on with the values it had.
    }
    if (!answer.IsMap()) {
        return 0;
    }

    GameConfiguration game = shipped.game;
    ShopConfig shop = shipped.shop;
    TournamentsConfig tournaments = shipped.tournaments;
    SpecialOrderConfig special = shipped.special;
    RemoteValues remote;
    remote.SetDefaults(shipped.defaults);
    remote.SetActivated(Texts(answer));

    const Log::Capture log;  // Each unusable or out-of-range value is logged.
    for (RemoteAsset* asset : std::array<RemoteAsset*, 4>{&game, &shop, &tournaments, &special}) {
        asset->UpdateFromRemoteConfig(remote);
        for (const RemoteKey& key : asset->RemoteKeys()) {
            Require(key.inRange(), key.name + " is out of its range");
        }
    }

    // A new game on these values has to be playable.
    Require(game.InitialEnergy() >= static_cast<float>(game.EnergySpend()), "the start energy pays for no level");
    Require(game.InitialEnergy() >= static_cast<float>(game.QuestsEnergySpend()), "the start energy pays no drive");
    Require(static_cast<float>(game.EnergyMaxValue()) >= game.InitialEnergy(), "the cap is below the start energy");
    Require(game.EnergyIncrease() >= 1 && game.QuestsSkipPriceTime() >= 1, "a wait has no length");
    Require(game.MaxItemsOnField() >= 1 && game.ItemsSize() >= 1, "the field holds no items");
    for (int count = 0; count < 8; ++count) {
        Require(game.GetEnergyPrice(count) >= 0, "a refill pays gems");
    }
    for (const auto* bonuses : {&game.ComboBonuses(), &game.ComboCooldownBonuses()}) {
        for (const ComboBonusReward& reward : bonuses->Rewards) {
            Require(reward.Count >= 0 && reward.ComboCount >= 0, "a combo bonus takes");
        }
    }
    for (const TournamentRewardConfig& step : tournaments.GetConfig().RewardConfigs) {
        Require(step.RewardCount >= 0 && step.PremiumRewardCount >= 0 && step.ItemsCount >= 1,
                "a tournament step takes, or asks for nothing");
    }
    return 0;
}
