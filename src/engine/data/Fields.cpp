#include "engine/data/Fields.h"

#include <limits>

namespace tuckaway {
namespace {

template <class T>
T Parsed(const Value& value, const char* expected)
{
    const std::optional<T> parsed = value.IsText() ? T::Parse(value.AsText()) : std::nullopt;
    if (!parsed) {
        value.Fail(expected);
    }
    return *parsed;
}

template <class Narrow, class Wide>
Narrow Narrowed(const Value& value, Wide number)
{
    if (number < std::numeric_limits<Narrow>::lowest() || number > std::numeric_limits<Narrow>::max()) {
        value.Fail("the number is too large");
    }
    return static_cast<Narrow>(number);
}

void Decode(const Value& value, bool& result)
{
    result = value.AsBool();
}
void Decode(const Value& value, int& result)
{
    result = Narrowed<int>(value, value.AsInteger());
}
void Decode(const Value& value, std::int64_t& result)
{
    result = value.AsInteger();
}
void Decode(const Value& value, float& result)
{
    result = Narrowed<float>(value, value.AsReal());
}
void Decode(const Value& value, double& result)
{
    result = value.AsReal();
}
void Decode(const Value& value, std::string& result)
{
    result = value.AsText();
}
void Decode(const Value& value, Value& result)
{
    result = value;
}
void Decode(const Value& value, Color& result)
{
    result = Parsed<Color>(value, "expected \"#rrggbb\", in quotes");
}
void Decode(const Value& value, DateTime& result)
{
    result = Parsed<DateTime>(value, "expected a date");
}
void Decode(const Value& value, TimeSpan& result)
{
    result = Parsed<TimeSpan>(value, "expected hh:mm:ss");
}

void Decode(const Value& value, Vec2& result)
{
    if (value.IsNumber()) {
        result.x = result.y = FromValue<float>(value);
    } else if (value.IsMap()) {
        result = {FromValue<float>(value["x"]), FromValue<float>(value["y"])};
    } else {
        const auto [x, y] = FromValue<std::array<float, 2>>(value);
        result = {x, y};
    }
}

void Decode(const Value& value, Rect& result)
{
    const auto [left, bottom, right, top] = FromValue<std::array<float, 4>>(value);
    result = {{left, bottom}, {right, top}};
}

Value Encode(const Value& source)
{
    return source;
}
Value Encode(Vec2 source)
{
    return Value::List({source.x, source.y});
}
Value Encode(const Rect& source)
{
    return Value::List({source.min.x, source.min.y, source.max.x, source.max.y});
}
Value Encode(DateTime source)
{
    return source.ToString();
}
Value Encode(TimeSpan source)
{
    return source.ToString();
}

Value Encode(Color source)
{
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(source.r), byte(source.g), byte(source.b), byte(source.a));
}

}  // namespace

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Rect, Color, DateTime, TimeSpan, Value> T>
void Codec<T>::Read(const Value& value, T& result, const Reading&)
{
    Decode(value, result);
}

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Rect, Color, DateTime, TimeSpan, Value> T>
Value Codec<T>::Write(const T& source)
{
    return Encode(source);
}

template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<DateTime>;
template struct Codec<TimeSpan>;
template struct Codec<Value>;

int detail::ReadEnum(const Value& value, const EnumNames& names)
{
    const std::optional<int> number = value.IsNumber() ? FromValue<int>(value) : names.ValueOf(value.AsText());
    if (!number || !names.Has(*number)) {
        std::string known;
        for (const auto& member : names.Members()) {
            known += (known.empty() ? "" : ", ") + member.name;
        }
        value.Fail("expected one of " + known);
    }
    return *number;
}

const std::vector<Value>& detail::ListItems(const Value& value, const Reading& reading)
{
    const Value* wrapped = reading.strict ? nullptr : value.Find("$values");
    return (wrapped ? *wrapped : value).AsList();
}

Fields::Fields(const Value& source, const Reading& reading)
    : _source(&source), _reading(reading), _named(source.Keys().size())
{
    if (!source.IsMap() && !source.IsNull()) {
        source.Fail("expected fields");
    }
}

void Fields::Visit(std::string_view name, void* field, bool required, Reader read, Writer write)
{
    if (_target) {
        _target->Set(name, write(field));
        return;
    }
    const Value* value = _source->Find(name);
    if (!value) {
        if (required && _reading.strict) {
            Fail(name, "is missing");
        }
        return;
    }
    _named[value - _source->Items().data()] = true;
    try {
        if (_reading.strict || !value->IsNull()) {
            read(*value, field, _reading);
        }
    } catch (const DataError& error) {
        throw error.InField(name);
    }
}

void Fields::Fail(std::string_view name, std::string problem) const
{
    const Value* value = Has(name) ? _source->Find(name) : _source;
    throw DataError(value ? value->Place() : std::string(), std::move(problem), std::string(name));
}

void Fields::RejectUnknown() const
{
    for (std::size_t i = 0; i < _named.size() && _reading.strict; ++i) {
        if (!_named[i]) {
            Fail(_source->Keys()[i], "is not a known field");
        }
    }
}

}  // namespace tuckaway
