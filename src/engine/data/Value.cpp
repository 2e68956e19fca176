/*
 * Checks, converts and edits the nodes of a data tree, and reports misuse as an error that carries
 * the node's place. A map is two parallel vectors, so a key's index is also its value's index, and
 * each change has to touch both. Words from a content file pass through `Plain`, which keeps the
 * spelling beside the parsed value; the `As…` functions then settle which reading the caller gets.
 */
#include "engine/data/Value.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace tuckaway {

DataError::DataError(std::string place, std::string problem, const std::string& field)
    : std::runtime_error((place.empty() ? "" : place + ": ") + (field.empty() ? "" : field + ": ") + problem),
      _place(std::move(place)), _problem(std::move(problem)), _namesField(!field.empty())
{}

DataError DataError::InField(std::string_view field) const
{
    return _namesField ? *this : DataError(_place, _problem, std::string(field));
}

// Goes by way of the printed digits: widening 0.1f directly would give 0.10000000149.
Value::Value(float real) : Value(ParseNumber<double>(fmt::to_string(real)).value_or(real)) {}

Value Value::List(std::vector<Value> items)
{
    Value list;
    list._kind = Kind::List;
    list._items = std::move(items);
    return list;
}

Value Value::Map()
{
    Value map;
    map._kind = Kind::Map;
    return map;
}

Value Value::Plain(std::string word)
{
    Value value;
    // The first reading that fits wins: 12 is an integer, 1.5 a real, and what is neither flag nor
    // number a text.
    if (word == "true" || word == "false") {
        value = word == "true";
    } else if (const auto integer = ParseNumber<std::int64_t>(word)) {
        value = *integer;
    } else if (const auto real = ParseNumber<double>(word)) {
        value = *real;
    } else {
        value._kind = Kind::Text;
    }
    value._text = std::move(word);
    return value;
}

bool Value::AsBool() const
{
    if (_kind != Kind::Bool) {
        Fail("expected true or false");
    }
    return _integer != 0;
}

std::int64_t Value::AsInteger() const
{
    // Lets 3.0 pass as 3 and refuses 3.5. The bound keeps the cast within 64 bits, and a NaN fails
    // the comparison.
    if (_kind == Kind::Real && std::abs(_real) < 1e18 && _real == std::trunc(_real)) {
        return static_cast<std::int64_t>(_real);
    }
    if (_kind != Kind::Integer) {
        Fail("expected a whole number");
    }
    return _integer;
}

double Value::AsReal() const
{
    if (!IsNumber()) {
        Fail("expected a number");
    }
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& Value::AsText() const
{
    // A number or flag from `Plain` passes, as it kept its spelling; one built in code has none
    // and is refused.
    if (!IsText() && _text.empty()) {
        Fail("expected a text");
    }
    return _text;
}

const std::vector<Value>& Value::AsList() const
{
    if (!IsList()) {
        Fail("expected a list");
    }
    return _items;
}

const Value* Value::Find(std::string_view key) const
{
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Value* Value::Find(std::string_view key)
{
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* found = Find(key);
    if (!found) {
        throw DataError(Place(), "is missing", std::string(key));
    }
    return *found;
}

Value& Value::Set(std::string_view key, Value value)
{
    if (Value* existing = Find(key)) {
        return *existing = std::move(value);
    }
    // A null value becomes a map with its first key. The reference handed back holds only until
    // another key is added or removed.
    _kind = Kind::Map;
    _keys.emplace_back(key);
    return _items.emplace_back(std::move(value));
}

Value Value::Take(std::string_view key)
{
    Value* found = Find(key);
    if (!found) {
        return {};
    }
    Value taken = std::move(*found);
    // Worked out before the erasing, because `found` points into `_items`; both vectors then lose
    // the same index.
    const auto index = found - _items.data();
    _keys.erase(_keys.begin() + index);
    _items.erase(_items.begin() + index);
    return taken;
}

void Value::SetPlace(const std::string* file, int line)
{
    _file = file;
    _line = line;
}

std::string Value::Place() const
{
    return _file ? fmt::format("{}:{}", *_file, _line) : std::string();
}

void Value::Fail(std::string problem) const
{
    throw DataError(Place(), std::move(problem));
}

bool Value::operator==(const Value& other) const
{
    if (IsNumber() && other.IsNumber()) {
        // Two integers are compared exactly, since doubles cannot tell neighbours apart above
        // 2^53. A mixed pair is compared as reals, so 1 equals 1.0.
        return _kind == Kind::Integer && other._kind == _kind ? _integer == other._integer : AsReal() == other.AsReal();
    }
    // Places are left out, and a flag's spelling too, so a flag that was read equals one built in
    // code. Two maps must also agree in the order of their keys.
    return _kind == other._kind && _integer == other._integer && (!IsText() || _text == other._text) &&
           _keys == other._keys && _items == other._items;
}

}  // namespace tuckaway
