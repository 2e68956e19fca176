/*
 * Two groups of tests check how table text becomes data. The CSVReader test hands over text
 * through static calls, then asks for rows by number, so each lookup depends on the SetString call
 * before it. The importer tests work in a temporary copy of the shipped tables: they overwrite one
 * file, run the import, and look at the error or at the JSON written to the out folder beside the
 * tables.
 */
#include "tables/TableImporter.h"

#include "engine/core/Strings.h"
#include "support/Folders.h"
#include "tables/Table.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads from whichever text CSVReader was given last. A missing row fails the test without
// stopping it, so the caller still gets a dictionary back.
PrimitiveDataDictionary Row(const std::string& key)
{
    PrimitiveDataDictionary row;
    EXPECT_TRUE(CSVReader::TryGetPrimitiveDictionary(key, row)) << key;
    return row;
}

TEST(CSVReader, TrimsCellsNumbersRowsByLineAndNamesBlankColumns)
{
    CSVReader::SetString(" Id , Name ,,\r\n 7 , Red ,TRUE,yes\r\n\n2.5,Blue,1,0");
    CSVReader::SetFile(std::nullopt);

    const auto first = Row("1");
    EXPECT_EQ(first.at("Id").Int(), 7);
    EXPECT_EQ(first.at("Name").String(), "Red");
    EXPECT_TRUE(first.at("100000").Bool());
    EXPECT_FALSE(first.at("100001").Bool());

    const auto third = Row("3");
    // A fraction is not cut down to a whole number: "2.5" reads as 0 through Int, not as 2.
    EXPECT_EQ(third.at("Id").Int(), 0);
    EXPECT_EQ(third.at("Id").Float(), 2.5f);
    EXPECT_TRUE(third.at("100002").Bool());

    int number = 0;
    EXPECT_FALSE(third.TryGetInt("Cost", number));
    // A failed lookup overwrites the output with -1, so a caller cannot set its own default
    // beforehand.
    EXPECT_EQ(number, -1);

    PrimitiveDataDictionary row;
    // The blank line is row 2. It holds no data but still uses up a number, which is why Blue is
    // row 3.
    EXPECT_FALSE(CSVReader::TryGetPrimitiveDictionary("2", row));
    CSVReader::SetString("Id,Name");
    EXPECT_FALSE(CSVReader::TryGetPrimitiveDictionary("1", row));
}

/// A copy of the shipped tables, to be spoilt.
class TableImporterTest : public testing::Test {
protected:
    TableImporterTest() { Restore(); }

    void Restore()
    {
        // This puts back overwritten tables but deletes nothing, so an out folder would survive
        // it.
        copy(std::filesystem::path(TUCKAWAY_TABLES), folder.Path(),
             std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
    void Import() { ImportTables(folder.Path(), folder.Path() / "out"); }

    TemporaryFolder folder;
};

TEST_F(TableImporterTest, ABadTableNamesFileRowAndColumnAndWritesNothing)
{
    // The header is row 1 and a valid order is row 2, so an appended line is row 3. The first case
    // adds a blank line before its order, which moves the fault to row 4.
    const std::string orders =
        "Id,Level,Unique,Character,Coins,Location,SubLocation,Item1,Item2,Item3,Item4,Item5,Item6\n"
        "1,0,true,Farmer,50,Park,1,3,,,,,\n";
    const std::string parts = "Character,Part,Cost,Name\n";
    // Faults in the header are reported at row 1, and a table with no data rows at row 2. An
    // unquoted "1,000" splits into two cells, so the cost is read as 1 and the fault shows up at
    // Name.
    const struct {
        const char* file;
        std::string text;
        const char* place;
    } cases[] = {
        {"orders.csv", orders + "\n2,0,true,Farmer,5O,,,3,,,,,", "row 4, column Coins"},
        {"orders.csv", orders + "2,0,yes,Farmer,50,,,3,,,,,", "row 3, column Unique"},
        {"orders.csv", orders + "2,0,true,Framer,50,,,3,,,,,", "row 3, column Character"},
        {"orders.csv", orders + "2,0,true,Mayor,50,,,3,,,,,", "row 3, column Character"},
        {"orders.csv", orders + "2,0,true,Kid,50,Park,4,3,,,,,", "row 3, column SubLocation"},
        {"orders.csv", orders + "1,0,true,Kid,50,,,3,,,,,", "row 3, column Id"},
        {"orders.csv", orders + "2,0,true,Kid,50,,,,,,,,", "row 3, column Item1"},
        {"buildings.csv", parts, "row 2, column Character"},
        {"buildings.csv", parts + "Kid,1", "row 2, column Cost"},
        {"buildings.csv", parts + "Kid,1,1,000,Slide", "row 2, column Name"},
        {"buildings.csv", parts + "Kid,1,0,Slide", "row 2, column Cost"},
        {"buildings.csv", parts + "Kid,2,10,Slide\nKid,2,20,Swing", "row 3, column Part"},
        {"buildings.csv", "Character,Part,Name\nKid,1,Slide", "row 1, column Cost"},
        {"buildings.csv", "Character,Part,Cost,Name,Cost\nKid,1,5,Slide,6", "row 1, column Cost"},
        {"buildings.csv", "Character,Part,Cost,Name,Colour\nKid,1,5,Slide,red", "row 1, column Colour"},
        {"daily-tasks.csv", "Day,Kind,Count,Seconds,Name\n1,Spider,5,60,Webs", "row 2, column Kind"},
        {"daily-tasks.csv", "Day,Kind,Count,Seconds,Name\n1,Bee,5,60,Buzz", "row 2, column Day"},
        {"daily-rules.csv", "StartLevel,EnergyCost,SearchTimes,ItemsCount\n4,5,60;;90,5", "row 2, column SearchTimes"},
        {"quests.csv", "Character,Level,Items,Reward,Count\nKid,2,5,Gems,1", "row 2, column Level"},
        {"shop-boosters.csv", "ItemId,Booster,Count,Price\na,Hint,1,1\nb,Magnet,1,1", "row 3, column Booster"},
    };
    for (const auto& bad : cases) {
        // Without this the file spoilt by the previous case would still be there and could raise
        // the error instead.
        Restore();
        folder.Write(bad.file, bad.text);
        // The colon in the expected text marks the end of the column name, so a longer name with
        // the same beginning does not match.
        EXPECT_THAT([&] { Import(); },
                    ThrowsMessage<TableError>(HasSubstr(fmt::format("{}, {}:", bad.file, bad.place))))
            << bad.text;
    }
    EXPECT_FALSE(exists(folder.Path() / "out"));
}

TEST_F(TableImporterTest, TakesWhatASpreadsheetSaves)
{
    Import();
    const std::string plain = folder.Read("out/OrdersConfig.json");
    // Makes sure that the comparison below is between real orders, not two empty texts.
    ASSERT_THAT(plain, HasSubstr("RewardsCoins"));

    // Adds a byte order mark, Windows line ends, capital FALSE and a blank last line. The import
    // must give the same JSON as before.
    folder.Write("orders.csv", "\xef\xbb\xbf" +
                                   ReplaceAll(ReplaceAll(folder.Read("orders.csv"), "\n", "\r\n"), "false", "FALSE") +
                                   "\r\n");
    Import();
    EXPECT_EQ(folder.Read("out/OrdersConfig.json"), plain);
}

}  // namespace
}  // namespace tuckaway
