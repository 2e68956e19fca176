#pragma once

#include "engine/core/Enum.h"
#include "game/Core/NumberRanges.h"
#include "tables/CSVReader.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tuckaway {

/// Its text names the file, the row as an editor counts it (the header is row 1) and the column.
class TableError : public std::runtime_error {
public:
    TableError(const std::filesystem::path& file, int row, std::string_view column, std::string_view problem);
};

/// A row whose cells are read strictly: one that is not what was asked for throws a `TableError`.
class TableRow {
public:
    /// A cell with no range of its own still stays within what sums in play and the save can take.
    static constexpr int NoLimit = LargestSavedCount;

    TableRow(std::filesystem::path file, int number, PrimitiveDataDictionary cells);

    bool IsBlank(const std::string& column) const { return _cells.at(column).String().empty(); }
    const std::string& Text(const std::string& column) const;
    int Int(const std::string& column, int least, int most = NoLimit) const;
    bool Flag(const std::string& column) const;
    /// The elements between semicolons; at least one.
    std::vector<int> Ints(const std::string& column, int least) const;

    template <NamedEnum E>
    E Member(const std::string& column) const
    {
        return static_cast<E>(ValueOf(column, Text(column), NamesOf(E{})));
    }

    /// A blank cell is 0.
    template <NamedEnum E>
    int MemberOrZero(const std::string& column) const
    {
        return IsBlank(column) ? 0 : static_cast<int>(Member<E>(column));
    }

    /// The value of the member called `name`, which stands in `column`.
    int ValueOf(const std::string& column, std::string_view name, const EnumNames& names) const;

    void Require(bool holds, std::string_view column, std::string_view problem) const;

private:
    int ToInt(const std::string& column, std::string_view text, int least, int most) const;

    std::filesystem::path _file;
    int _number;
    PrimitiveDataDictionary _cells;
};

/// Makes `ReadTable` take the texts of these files from memory rather than from the disk, which a fuzz target needs
/// for speed. Files that it does not name are read from the disk.
void HoldTablesInMemory(std::map<std::filesystem::path, std::string> texts);

/// The rows of a CSV file that has exactly these columns, in any order, and at least one row.
std::vector<TableRow> ReadTable(const std::filesystem::path& file, const std::vector<std::string>& columns);

/// The same for a file of settings, which has just one row.
TableRow ReadSingleRow(const std::filesystem::path& file, const std::vector<std::string>& columns);

}  // namespace tuckaway
