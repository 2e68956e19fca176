/*
 * Runs the preference store on real SQLite files in a temporary folder, damages them from outside
 * and checks what the next opening brings back. `save.db` is the live store, `save.copy.db` the
 * copy made by `KeepCopy`, `save.damaged-N.db` a store set aside and `save.rebuilt.db` a
 * replacement in the making. Amounts tell the sources apart: 20 coins come from the live store and
 * 10 from the copy. Inner scopes close a store before its files are touched or opened again, so
 * later checks read what reached the disk.
 */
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
    /// A store of 20 coins, whose copy holds 10.
    void Play()
    {
        // The store closes at the end of the method, so that a test can change its files
        // afterwards.
        PreferenceStore store(lock);
        store.SetInt("coins", 10);
        store.KeepCopy();
        store.SetInt("coins", 20);
    }

    /// A header that claims a newer format: SQLite reads the file and refuses every write to it.
    void DamageHeader() const
    {
        // Opening for both input and output keeps the content; output alone would empty the file.
        std::fstream file(folder / "save.db", std::ios::in | std::ios::out | std::ios::binary);
        // Byte 18 holds the version needed for writing. The one for reading, in the next byte,
        // stays as it is, which is why the values can still be rescued.
        file.seekp(18);
        file.put('\x03');
    }

    /// The damaged store of `Play` loads, is set aside whole, and a store rebuilt from what it held takes the writes.
    void ExpectRebuiltFromWhatItHeld()
    {
        {
            const Log::Capture log;
            PreferenceStore store(lock);
            // `ElementsAre` with one matcher also demands that nothing else was logged.
            EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be written")));
            // Nothing is lost because the values come from the damaged store itself, 20 coins, and
            // not from the older copy with 10.
            EXPECT_FALSE(store.LostProgress());
            store.SetInt("gems", 3);
        }
        // A second opening reads the rebuilt file from disk and shows that the write of `gems` was
        // kept.
        const PreferenceStore store(lock);
        EXPECT_EQ(store.GetInt("coins"), 20);
        EXPECT_EQ(store.GetInt("gems"), 3);
        EXPECT_EQ(Database(folder / "save.damaged-1.db").Run("SELECT value FROM preferences WHERE key = 'coins'"),
                  std::vector<Database::Row>{{"20"}});
    }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    // The order of these members matters: the lock needs the path, which needs the temporary
    // folder. Destruction runs backwards, so the lock is released before the folder goes.
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "data";
    const FolderLock lock{folder};
};

TEST_F(PreferenceStoreTest, KeepsValuesBetweenRuns)
{
    {
        PreferenceStore store(lock);
        store.SetString("UserData", "old");
        // The apostrophe would end a string literal if the value were pasted into the SQL text,
        // and the ë checks that bytes outside ASCII survive.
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
        // A second connection plants a trigger that refuses just the key `house`, so the
        // transaction fails at its second write, after `coins` has been changed.
        Database(folder / "save.db")
            .Run("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'house' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        EXPECT_THROW(store.Transaction([&] {
            store.SetInt("coins", 0);
            store.SetInt("house", 1);
        }),
                     StorageError);
        // The open store must forget the 0 as well; rolling back the database alone would leave
        // memory and disk apart.
        EXPECT_EQ(store.GetInt("coins"), 10);
        store.Transaction([&] { store.SetInt("gems", 3); });
    }
    const PreferenceStore store(lock);
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_EQ(store.GetInt("gems"), 3);
}

TEST_F(PreferenceStoreTest, RefusesASecondGameAndAFolderThatIsAFile)
{
    // The fixture already holds this folder, so a second lock on it must fail even within the same
    // process.
    EXPECT_THROW(FolderLock{folder}, StorageError);
    EXPECT_THROW(FolderLock{temporary.Write("file", "")}, StorageError);

    // The temporary lock dies at the end of its statement, which lets the next line take the same
    // folder again.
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
    // The file is replaced by text, emptied, or set to 5000 bytes, which cuts a longer file short.
    // A round starts from the store that the previous one brought back.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { std::ofstream(file) << std::string(5000, 'x'); },
        [](const fs::path& file) { fs::resize_file(file, 0); },
        [](const fs::path& file) { fs::resize_file(file, 5000); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++count);
        damage(folder / "save.db");
        // Taken before the store opens, to show that the damaged file is moved aside with its size
        // unchanged.
        const auto size = fs::file_size(folder / "save.db");
        const Log::Capture log;

        // The answer is 10 and not 20 because the copy was made before the last write. The store
        // is a temporary and has closed again by the end of this line.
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
    // The new copy has to replace the unreadable one, and `GetCopiedString` then finds the number
    // as text.
    store.KeepCopy();

    EXPECT_EQ(store.GetCopiedString("coins"), "1");
}

TEST_F(PreferenceStoreTest, SettingAsideKeepsTheStateBeforeTheFirstRepair)
{
    PreferenceStore store(lock);
    store.SetString("UserData", "{broken");
    store.SetDamagedAside();
    store.SetString("UserData", "{}");
    // The second call must not add a file: the first one already holds the broken text, and by now
    // the store holds the repaired value.
    store.SetDamagedAside();

    EXPECT_EQ(Database(folder / "save.damaged-1.db").Run("SELECT value FROM preferences").at(0).at(0), "{broken");
    EXPECT_FALSE(fs::exists(folder / "save.damaged-2.db"));
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeWrittenIsSetAsideAndRebuiltFromWhatItHeld)
{
    Play();
    DamageHeader();
    ExpectRebuiltFromWhatItHeld();
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeWrittenIsRebuiltFromWhatItHeldWhateverItsJournal)
{
    // Opening a store left in the rollback journal turns the write-ahead log on, which is already a write.
    Play();
    // Has to come before `DamageHeader`, since changing the journal mode is itself a write that
    // the damaged header would refuse.
    Database(folder / "save.db").Run("PRAGMA journal_mode=DELETE");
    DamageHeader();
    ExpectRebuiltFromWhatItHeld();
}

TEST_F(PreferenceStoreTest, AStoreThatStopsTakingWritesIsRebuiltAndTheWriteGoesThrough)
{
    PreferenceStore store(lock);
    store.SetInt("coins", 20);
    // A schema that SQLite can no longer carry out, as a damaged page leaves it, fails every save from now on.
    Database other(folder / "save.db");
    other.Run("CREATE TABLE gone(x)");
    other.Run("CREATE TRIGGER broken AFTER INSERT ON preferences BEGIN INSERT INTO gone VALUES(1); END");
    other.Run("DROP TABLE gone");
    const Log::Capture log;

    // The write that meets the failure must not be lost: the store is rebuilt within this call and
    // 30 ends up in the new file.
    store.Transaction([&] { store.SetInt("coins", 30); });
    store.SetInt("gems", 3);

    // One error for two writes: the rebuilt store no longer has the broken trigger, so `gems` is
    // saved without trouble.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cannot be written")));
    EXPECT_EQ(PreferenceStore(lock).GetInt("coins"), 30);
    EXPECT_TRUE(fs::exists(folder / "save.damaged-1.db"));
}

TEST_F(PreferenceStoreTest, AKillAtAnyStepOfARebuildLeavesTheGame)
{
    // The files as a kill at each step of rebuilding an unreadable store of 20 coins leaves them.
    const std::function<void()> steps[] = {
        [&] { std::ofstream(folder / "save.rebuilt.db.new") << "half written"; },
        [&] { fs::copy_file(folder / "whole.db", folder / "save.rebuilt.db"); },
        [&] {
            fs::copy_file(folder / "whole.db", folder / "save.rebuilt.db");
            fs::rename(folder / "save.db-wal", folder / "save.damaged-1.db-wal");
        },
        [&] {
            fs::copy_file(folder / "whole.db", folder / "save.rebuilt.db");
            fs::rename(folder / "save.db-wal", folder / "save.damaged-1.db-wal");
            fs::rename(folder / "save.db", folder / "save.damaged-1.db");
        },
    };
    // A half-written `.new` file does not count, so the first case falls back to the copy with 10.
    // In the others a finished rebuild with 20 is there, however far the old files had been moved.
    const int coins[] = {10, 20, 20, 20};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            fs::remove(entry.path());
        }
        Play();
        // `Play` has closed the store, so SQLite has folded its log into the main file and this
        // one file holds everything. The steps use it as the finished rebuild.
        fs::copy_file(folder / "save.db", folder / "whole.db");
        std::ofstream(folder / "save.db") << std::string(5000, 'x');
        std::ofstream(folder / "save.db-wal") << std::string(5000, 'y');
        steps[step]();
        const Log::Capture log;

        const PreferenceStore store(lock);
        EXPECT_EQ(store.GetInt("coins"), coins[step]);
        // Leftovers of the interrupted rebuild must be gone, or a later opening could take them
        // for newer than the live store.
        EXPECT_FALSE(fs::exists(folder / "save.rebuilt.db") || fs::exists(folder / "save.rebuilt.db.new"));
        EXPECT_EQ(fs::file_size(folder / "save.damaged-1.db-wal"), 5000u) << "the journal stays with its store";
    }
}

TEST_F(PreferenceStoreTest, AnEmptyStoreTakesTheGameThatTheCopyOrASetAsideStoreHolds)
{
    Play();
    // Deletes the rows but leaves a readable database, so the store cannot be recognised as
    // damaged by a failed read.
    const auto empty = [&] { Database(folder / "save.db").Run("DELETE FROM preferences"); };
    empty();
    {
        const Log::Capture log;
        const PreferenceStore store(lock);
        EXPECT_EQ(store.GetInt("coins"), 10);
        EXPECT_TRUE(store.LostProgress());
        EXPECT_EQ(log.errors.size(), 1u);
    }
    // The first opening refilled the store from the copy, so it has to be emptied again.
    empty();
    // Now there is no copy, and the game with 10 coins exists only as a store set aside. The
    // unreadable `damaged-1` must be passed over to reach it.
    fs::rename(folder / "save.copy.db", folder / "save.damaged-2.db");
    std::ofstream(folder / "save.damaged-1.db") << "unreadable";
    const Log::Capture log;
    EXPECT_EQ(PreferenceStore(lock).GetInt("coins"), 10);
}

}  // namespace
}  // namespace tuckaway
