#pragma once

#include <map>
#include <optional>
#include <string>

namespace tuckaway {

/// One cell, read in four ways. A reading that does not apply is false or 0.
class PrimitiveData {
public:
    PrimitiveData(bool b, int i, float f, std::string s) : _bool(b), _int(i), _float(f), _string(std::move(s)) {}

    bool Bool() const { return _bool; }
    void SetBool(bool value) { _bool = value; }
    int Int() const { return _int; }
    void SetInt(int value) { _int = value; }
    float Float() const { return _float; }
    void SetFloat(float value) { _float = value; }
    const std::string& String() const { return _string; }
    void SetString(std::string value) { _string = std::move(value); }

private:
    bool _bool;
    int _int;
    float _float;
    std::string _string;
};

/// One row, by column name. For a missing column the look-ups return false and give false, -1 or the empty text.
class PrimitiveDataDictionary : public std::map<std::string, PrimitiveData> {
public:
    bool TryGetBool(const std::string& key, bool& b) const;
    bool TryGetInt(const std::string& key, int& i) const;
    bool TryGetFloat(const std::string& key, float& f) const;
    bool TryGetString(const std::string& key, std::string& s) const;
};

/// Reads one CSV text at a time. There is no quoting: a comma always ends a cell.
/// The line after the header is row "1", and an empty line uses up its number.
class CSVReader {
public:
    static void SetFile(const std::optional<std::string>& textAsset);
    /// Cells beyond the header count as blank columns. Of two columns with one name, the first is kept.
    static void SetString(std::string text);
    static bool TryGetPrimitiveDictionary(const std::string& key, PrimitiveDataDictionary& dict);

private:
    static void Parse();

    static inline std::string _parsedString;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the tables' format gives it.
    static inline std::map<std::string, PrimitiveDataDictionary> _CSVDictionaries;
};

}  // namespace tuckaway
