#pragma once

#include "engine/data/Fields.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Progression/InstallProgression.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "support/InfrastructureTest.h"

namespace tuckaway {

/// For the model of one side feature. The orders model stands still, and the player's levels are a table of the test's
/// own, so that balancing the game does not change the results.
template <class Feature>
class FeatureTest : public InfrastructureTest {
protected:
    /// The place to replace the feature's configuration.
    virtual void Configure() = 0;

    void Install(Container& container) override
    {
        InstallProgression(container);
        container.Get<PlayerConfigTown>() = PlayerConfigTown({
            Level(0, CharacterId::Farmer, LevelId::Park),
            Level(1, CharacterId::OldWomen, LevelId::None),
            Level(2, CharacterId::Kid, LevelId::Town),
            Level(3, CharacterId::Baker, LevelId::Market),
            Level(4, CharacterId::Doctor, LevelId::Snow),
        });
        Configure();
        Model().Changed.Subscribe(&listener, [this](bool needSave) { saves += needSave; });
    }

    Feature& Model() { return Get<Feature>(); }
    OrdersModel& Orders() { return Get<OrdersModel>(); }

    std::string Saved() { return WriteJson(ToValue(Model().GetSaveData())); }

    void Load(const std::string& block)
    {
        using Record = std::remove_cvref_t<decltype(Model().GetSaveData())>;
        Model().SetFromSave(FromValue<Record>(ParseJson(block), Stored));
    }

    void ExpectRoundTrip(const std::string& block)
    {
        Load(block);
        EXPECT_EQ(Saved(), WriteJson(ParseJson(block)));
    }

    void ExpectRejected(const std::vector<std::string>& blocks)
    {
        const std::string before = Saved();
        for (const std::string& block : blocks) {
            EXPECT_THROW(Load(block), DataError) << block;
            EXPECT_EQ(Saved(), before) << block;
        }
    }

    /// A number that is merely out of its range is read into it, and written as the nearest one the block accepts.
    void ExpectReadIntoRange(const std::vector<std::pair<std::string, std::string>>& blocksAndWritten)
    {
        for (const auto& [block, written] : blocksAndWritten) {
            EXPECT_NO_THROW(Load(block)) << block;
            EXPECT_THAT(Saved(), testing::HasSubstr(written)) << block;
        }
    }

    /// Long enough for every model's once-a-second check to run.
    void PassMinutes(double minutes)
    {
        time.Advance(minutes * 60);
        Run(1.1);
    }

    void PassHours(double hours) { PassMinutes(hours * 60); }

    Object listener;
    /// How often the model asked to be saved.
    int saves = 0;

private:
    static PlayerXPLevelTown Level(int level, CharacterId arrival, LevelId location)
    {
        return {.Level = level,
                .Spend = 100,
                .CharacterId = static_cast<int>(arrival),
                .OpenLocation = static_cast<int>(location),
                .OpenSubLocation = location == LevelId::None ? 0 : 2};
    }
};

}  // namespace tuckaway
