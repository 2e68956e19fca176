/*
 * Reads a CSV file into rows that check each cell when it is asked for, and reports a bad one by
 * file, row and column. ReadTable takes the text from memory or disk, checks its header, lets
 * CSVReader parse it and copies the cells into rows, which therefore outlive the reader's next
 * text. Int, Flag, Ints and Member all go through Text, which refuses a blank cell, so an optional
 * column needs IsBlank first.
 */
#include "tables/Table.h"

#include "engine/core/Strings.h"
#include "engine/data/Yaml.h"

#include <algorithm>

namespace tuckaway {
namespace {

constexpr int HeaderRow = 1;

std::map<std::filesystem::path, std::string>& HeldTables()
{
    static std::map<std::filesystem::path, std::string> texts;
    return texts;
}

// The first loop finds each expected column exactly once and the second finds no stranger, so the
// header is the expected list in the file's own order. ReadTable needs that order to name the
// column at which a row breaks off.
std::vector<std::string> CheckedHeader(const std::filesystem::path& file, std::string_view line,
                                       const std::vector<std::string>& columns)
{
    std::vector<std::string> header;
    for (const std::string& cell : Split(line, ',')) {
        header.emplace_back(Trim(cell));
    }
    for (const std::string& column : columns) {
        if (const auto count = std::ranges::count(header, column); count != 1) {
            throw TableError(file, HeaderRow, column, count == 0 ? "is missing" : "stands twice");
        }
    }
    for (const std::string& name : header) {
        if (std::ranges::count(columns, name) == 0) {
            throw TableError(file, HeaderRow, name.empty() ? "without a name" : name, "is not a column of this table");
        }
    }
    return header;
}

}  // namespace

TableError::TableError(const std::filesystem::path& file, int row, std::string_view column, std::string_view problem)
    : std::runtime_error(fmt::format("{}, row {}, column {}: {}", file.string(), row, column, problem))
{}

TableRow::TableRow(std::filesystem::path file, int number, PrimitiveDataDictionary cells)
    : _file(std::move(file)), _number(number), _cells(std::move(cells))
{}

// The reference points into this row and lives as long as it does. A column that the table was not
// read with throws std::out_of_range, not a TableError.
const std::string& TableRow::Text(const std::string& column) const
{
    Require(!IsBlank(column), column, "is empty");
    return _cells.at(column).String();
}

int TableRow::Int(const std::string& column, int least, int most) const
{
    return ToInt(column, Text(column), least, most);
}

bool TableRow::Flag(const std::string& column) const
{
    // A false reading alone proves nothing, since "no" gives it too; the text has to confirm it.
    const bool flag = _cells.at(column).Bool();
    const std::string& text = Text(column);
    Require(flag || text == "false" || text == "FALSE" || text == "0", column,
            fmt::format("\"{}\" is neither true nor false", text));
    return flag;
}

std::vector<int> TableRow::Ints(const std::string& column, int least) const
{
    std::vector<int> numbers;
    for (const std::string& element : Split(Text(column), ';')) {
        numbers.push_back(ToInt(column, Trim(element), least, NoLimit));
    }
    return numbers;
}

// The name comes apart from the column because a cell can list several, and then the error quotes
// just the bad one.
int TableRow::ValueOf(const std::string& column, std::string_view name, const EnumNames& names) const
{
    const auto value = names.ValueOf(name);
    if (!value) {
        std::string known;
        for (const auto& member : names.Members()) {
            known += " " + member.name;
        }
        throw TableError(_file, _number, column, fmt::format("\"{}\" is none of{}", name, known));
    }
    return *value;
}

void TableRow::Require(bool holds, std::string_view column, std::string_view problem) const
{
    if (!holds) {
        throw TableError(_file, _number, column, problem);
    }
}

int TableRow::ToInt(const std::string& column, std::string_view text, int least, int most) const
{
    const auto parsed = ParseNumber<int>(text);
    Require(parsed.has_value(), column, fmt::format("\"{}\" is not a whole number", text));
    // Require has thrown by now if nothing was parsed, so the fallback is never used.
    const int number = parsed.value_or(least);
    // Equal limits ask for one exact number, as Counting does. With both at 4, a cell of 6 is told
    // "must be 4" rather than "must be 4 or less".
    Require(least != most || number == least, column, fmt::format("must be {}", least));
    Require(number >= least, column, fmt::format("must be {} or more", least));
    Require(number <= most, column, fmt::format("must be {} or less", most));
    return number;
}

// The new texts replace all those held before. A path is matched as it is written, so "a/./b.csv"
// does not find "a/b.csv".
void HoldTablesInMemory(std::map<std::filesystem::path, std::string> texts)
{
    HeldTables() = std::move(texts);
}

std::vector<TableRow> ReadTable(const std::filesystem::path& file, const std::vector<std::string>& columns)
{
    const auto held = HeldTables().find(file);
    std::string text = held != HeldTables().end() ? held->second : ReadFile(file);
    // Spreadsheets like to start a file with a byte order mark.
    if (constexpr std::string_view mark = "\xef\xbb\xbf"; text.starts_with(mark)) {
        text.erase(0, mark.size());
    }
    const auto lines = Split(text, '\n');
    const auto header = CheckedHeader(file, lines.front(), columns);
    // The reader gets the same text that was split above, so its row keys are the indices of
    // `lines`.
    CSVReader::SetString(text);

    std::vector<TableRow> rows;
    for (int line = 1; line < std::ssize(lines); ++line) {
        PrimitiveDataDictionary cells;
        if (Trim(lines[line]).empty() || !CSVReader::TryGetPrimitiveDictionary(std::to_string(line), cells)) {
            continue;
        }
        // The header has no blank or double names and surplus cells get names of their own, so the
        // map's size is the row's number of cells. With four columns and two cells, header[2] is
        // the first column without a cell.
        if (cells.size() < header.size()) {
            throw TableError(file, HeaderRow + line, header[cells.size()], "the row ends before this column");
        }
        if (cells.size() > header.size()) {
            throw TableError(file, HeaderRow + line, header.back(), "the row goes on after its last column");
        }
        // Index 1 is the line after the header, which an editor shows as row 2.
        rows.emplace_back(file, HeaderRow + line, std::move(cells));
    }
    // Callers take back() of the result without asking, which relies on this check.
    if (rows.empty()) {
        throw TableError(file, HeaderRow + 1, header.front(), "the table has no rows");
    }
    return rows;
}

TableRow ReadSingleRow(const std::filesystem::path& file, const std::vector<std::string>& columns)
{
    const auto rows = ReadTable(file, columns);
    // The complaint names the last row: with three rows of settings it points at row 4.
    rows.back().Require(rows.size() == 1, columns.front(), "this table has only one row");
    return rows.front();
}

}  // namespace tuckaway
