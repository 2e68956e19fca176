#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tuckaway {

/// Data that cannot be used. Its text names the file, the line and the field, as far as they are known.
class DataError : public std::runtime_error {
public:
    DataError(std::string place, std::string problem, const std::string& field = {});

    /// The same error in that field, unless it already names one further in.
    DataError InField(std::string_view field) const;

private:
    std::string _place;
    std::string _problem;
    bool _namesField;
};

/// A tree of data, as read from YAML or JSON. A map keeps the order of its keys.
/// The `As…` functions throw a `DataError` for a value of another kind.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value() = default;
    Value(bool flag) : _kind(Kind::Bool), _integer(flag) {}
    Value(int integer) : Value(std::int64_t{integer}) {}
    Value(std::int64_t integer) : _kind(Kind::Integer), _integer(integer) {}
    /// Keeps the digits that the float prints with: 0.1f is 0.1.
    Value(float real);
    Value(double real) : _kind(Kind::Real), _real(real) {}
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    static Value List(std::vector<Value> items = {});
    static Value Map();
    /// An unquoted word of a content file: a flag or a number where it reads as one, and also its own text.
    static Value Plain(std::string word);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    /// Also takes a real number that is whole.
    std::int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsText() const;
    const std::vector<Value>& AsList() const;

    /// A list's items or a map's values; nothing for any other kind.
    const std::vector<Value>& Items() const { return _items; }
    std::vector<Value>& Items() { return _items; }
    /// A map's keys, in the order of `Items`.
    const std::vector<std::string>& Keys() const { return _keys; }

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Throws when the key is missing.
    const Value& operator[](std::string_view key) const;
    /// Replaces the key's value, or adds it at the end.
    Value& Set(std::string_view key, Value value);
    /// Removes the key and hands over its value; null when it is missing.
    Value Take(std::string_view key);
    void Append(Value item) { _items.push_back(std::move(item)); }

    /// `file` must outlive the value.
    void SetPlace(const std::string* file, int line);
    void SetPlace(const Value& other) { SetPlace(other._file, other._line); }
    /// "file:line", or empty.
    std::string Place() const;
    [[noreturn]] void Fail(std::string problem) const;

    bool operator==(const Value& other) const;

private:
    Kind _kind = Kind::Null;
    int _line = 0;
    const std::string* _file = nullptr;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Value> _items;
};

}  // namespace tuckaway
