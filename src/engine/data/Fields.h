#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/data/Value.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace tuckaway {

class Container;
class Node;

/// The circumstances in which a value is read.
struct Reading {
    /// Content is strict: a missing or unknown field is an error. In what was stored (a save), an unknown field is
    /// ignored, and a missing or null one keeps its default.
    bool strict = true;
    /// For values that name something, such as a picture.
    Container* services = nullptr;
    /// For values that name a node: the node of the component being read, and the root of its file.
    Node* node = nullptr;
    Node* root = nullptr;
};

inline constexpr Reading Stored{.strict = false};

/// How a `T` is read from a `Value` and, where it is ever saved, written to one. Specialise it for a new type with
///
///     static void Read(const Value& value, T& result, const Reading& reading);
///     static Value Write(const T& source);
///
/// A record needs no codec of its own, only a `Describe`.
template <class T>
struct Codec;

template <class T>
T FromValue(const Value& value, const Reading& reading = {})
{
    T result{};
    Codec<T>::Read(value, result, reading);
    return result;
}

template <class T>
Value ToValue(const T& source)
{
    if constexpr (requires { Codec<T>::Write(source); }) {
        return Codec<T>::Write(source);
    } else {
        throw std::logic_error("a field of a type that is only ever read was written");
    }
}

/// What a component or a record names its fields to, once, for both reading and writing:
///
///     void Describe(Fields& fields)
///     {
///         fields("Count", Count);
///         fields.Optional("Delay", Delay);
///     }
class Fields {
public:
    /// Reads from a map. Null counts as an empty one.
    Fields(const Value& source, const Reading& reading);
    /// Writes to a map.
    explicit Fields(Value& target) : _target(&target) {}

    /// A field that content must give.
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        Visit(name, &field, true, ReadAs<T>, WriteAs<T>);
    }

    /// A field that keeps its default when content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& field)
    {
        Visit(name, &field, false, ReadAs<T>, WriteAs<T>);
    }

    bool IsReading() const { return _source != nullptr; }
    bool Has(std::string_view name) const { return _source && _source->Find(name); }
    const Reading& GetReading() const { return _reading; }
    /// Rejects a field whose value was read but makes no sense.
    [[noreturn]] void Fail(std::string_view name, std::string problem) const;
    /// After `Describe`: in content, rejects the fields that it did not name.
    void RejectUnknown() const;

private:
    using Reader = void (*)(const Value&, void*, const Reading&);
    using Writer = Value (*)(const void*);

    template <class T>
    static void ReadAs(const Value& value, void* field, const Reading& reading)
    {
        Codec<T>::Read(value, *static_cast<T*>(field), reading);
    }

    template <class T>
    static Value WriteAs(const void* field)
    {
        return ToValue(*static_cast<const T*>(field));
    }

    void Visit(std::string_view name, void* field, bool required, Reader read, Writer write);

    const Value* _source = nullptr;
    Value* _target = nullptr;
    Reading _reading;
    std::vector<bool> _named;
};

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
    static void Read(const Value& value, T& record, const Reading& reading)
    {
        Fields fields(value, reading);
        record.Describe(fields);
        fields.RejectUnknown();
    }

    static Value Write(const T& record)
    {
        Value map = Value::Map();
        Fields fields(map);
        const_cast<T&>(record).Describe(fields);
        return map;
    }
};

/// A `Vec2` is [x, y], or one number for both. A `Rect` is [left, bottom, right, top]. A `Color` is "#rrggbb[aa]".
template <class T, class... Listed>
concept OneOf = (std::same_as<T, Listed> || ...);

template <OneOf<bool, int, std::int64_t, float, double, std::string, Vec2, Rect, Color, DateTime, TimeSpan, Value> T>
struct Codec<T> {
    static void Read(const Value& value, T& result, const Reading& reading);
    static Value Write(const T& source);
};

namespace detail {

int ReadEnum(const Value& value, const EnumNames& names);
/// A stored list may be wrapped in a map, under "$values".
const std::vector<Value>& ListItems(const Value& value, const Reading& reading);

}  // namespace detail

/// Read by name or number, and written as its number.
template <NamedEnum E>
struct Codec<E> {
    static void Read(const Value& value, E& result, const Reading&)
    {
        result = static_cast<E>(detail::ReadEnum(value, NamesOf(E{})));
    }
    static Value Write(E source) { return static_cast<int>(source); }
};

namespace detail {

template <class List>
struct ListCodec {
    static void Read(const Value& value, List& list, const Reading& reading)
    {
        list.clear();
        for (const Value& item : ListItems(value, reading)) {
            if (reading.strict || !item.IsNull()) {
                list.insert(list.end(), FromValue<typename List::value_type>(item, reading));
            }
        }
    }

    static Value Write(const List& list)
    {
        Value items = Value::List();
        for (const auto& item : list) {
            items.Append(ToValue<typename List::value_type>(item));
        }
        return items;
    }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {};

template <class T>
struct Codec<std::set<T>> : detail::ListCodec<std::set<T>> {};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : detail::ListCodec<std::array<T, Size>> {
    static void Read(const Value& value, std::array<T, Size>& list, const Reading& reading)
    {
        const auto& items = detail::ListItems(value, reading);
        if (items.size() != Size) {
            value.Fail("expected a list of " + std::to_string(Size));
        }
        for (std::size_t i = 0; i < Size; ++i) {
            Codec<T>::Read(items[i], list[i], reading);
        }
    }
};

/// Keys are texts, numbers or enumerations; the last are written by name.
template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static void Read(const Value& value, std::map<Key, T>& map, const Reading& reading)
    {
        if (!value.IsMap()) {
            value.Fail("expected a map");
        }
        map.clear();
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            const Value& item = value.Items()[i];
            if (reading.strict || (value.Keys()[i] != "$type" && !item.IsNull())) {
                Value key = value.Keys()[i].empty() ? Value("") : Value::Plain(value.Keys()[i]);
                key.SetPlace(item);
                Codec<T>::Read(item, map[FromValue<Key>(key, reading)], reading);
            }
        }
    }

    static Value Write(const std::map<Key, T>& map)
    {
        Value written = Value::Map();
        for (const auto& [key, item] : map) {
            written.Set(fmt::format("{}", key), ToValue(item));
        }
        return written;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& result, const Reading& reading)
    {
        value.IsNull() ? result.reset() : Codec<T>::Read(value, result.emplace(), reading);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& result, const Reading& reading)
    {
        result = value.IsNull() ? nullptr : std::make_shared<T>();
        if (result) {
            Codec<T>::Read(value, *result, reading);
        }
    }
    static Value Write(const std::shared_ptr<T>& source) { return source ? ToValue(*source) : Value(); }
};

}  // namespace tuckaway
