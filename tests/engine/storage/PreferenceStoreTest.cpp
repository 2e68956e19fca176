#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tuckaway {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "data";
    const FolderLock lock{folder};
};

TEST_F(PreferenceStoreTest, KeepsValuesBetweenRuns)
{
    {
        PreferenceStore store(lock);
        store.SetString("UserData", "old");
        store.SetString("UserData", "{\"Name\":\"Zoë's\"}");
        store.SetString("Empty", "");
        store.SetInt("cons", 1);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    const PreferenceStore store(lock);
    EXPECT_EQ(store.GetString("UserData"), "{\"Name\":\"Zoë's\"}");
    EXPECT_EQ(store.GetString("Empty"), "");
    EXPECT_EQ(store.GetInt("cons"), 1);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, AFailedTransactionStoresNothingAndLaterOnesWork)
{
    {
        PreferenceStore store(lock);
        store.SetInt("coins", 10);
        Database(folder / "save.db")
            .Run("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'house' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        EXPECT_THROW(store.Transaction([&] {
            store.SetInt("coins", 0);
            store.SetInt("house", 1);
        }),
                     StorageError);
        EXPECT_EQ(store.GetInt("coins"), 10);
        store.Transaction([&] { store.SetInt("gems", 3); });
    }
    const PreferenceStore store(lock);
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_EQ(store.GetInt("gems"), 3);
}

TEST_F(PreferenceStoreTest, RefusesASecondGameAndAFolderThatIsAFile)
{
    EXPECT_THROW(FolderLock{folder}, StorageError);
    EXPECT_THROW(FolderLock{temporary.Write("file", "")}, StorageError);

    EXPECT_NO_THROW(FolderLock{temporary.Path()});
    EXPECT_NO_THROW(FolderLock{temporary.Path()}) << "a lock ends with its holder";
}

TEST_F(PreferenceStoreTest, AnUnreadableStoreIsSetAsideAndComesBackFromTheCopy)
{
    {
        PreferenceStore store(lock);
        store.SetInt("coins", 10);
        store.KeepCopy();
        store.SetInt("coins", 20);
    }
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { std::ofstream(file) << std::string(5000, 'x'); },
        [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { fs::resize_file(file, 5000); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++count);
        damage(folder / "save.db");
        const auto size = fs::file_size(folder / "save.db");
        const Log::Capture log;

        EXPECT_EQ(PreferenceStore(lock).GetInt("coins"), 10);
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(fs::file_size(folder / fmt::format("save.damaged-{}.db", count)), size);
    }
}

TEST_F(PreferenceStoreTest, StartsEmptyWhenTheCopyIsUnreadableToo)
{
    std::ofstream(folder / "save.db") << std::string(5000, 'x');
    std::ofstream(folder / "save.copy.db") << std::string(5000, 'x');
    const Log::Capture log;

    PreferenceStore store(lock);
    store.SetInt("coins", 1);
    store.KeepCopy();

    EXPECT_EQ(store.GetCopiedString("coins"), "1");
}

TEST_F(PreferenceStoreTest, SettingAsideKeepsTheStateBeforeTheFirstRepair)
{
    PreferenceStore store(lock);
    store.SetString("UserData", "{broken");
    store.SetDamagedAside();
    store.SetString("UserData", "{}");
    store.SetDamagedAside();

    EXPECT_EQ(Database(folder / "save.damaged-1.db").Run("SELECT value FROM preferences").at(0).at(0), "{broken");
    EXPECT_FALSE(fs::exists(folder / "save.damaged-2.db"));
}

}  // namespace
}  // namespace tuckaway
