#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

namespace tuckaway {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t DeepestNesting = 64;

/// Builds the value as the parser reads, with no tree of the parser's own in between.
class ValueBuilder {
public:
    Value Take() { return std::move(_result); }

    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t integer) { return Add(integer); }
    bool number_unsigned(std::uint64_t integer)
    {
        return integer <= INT64_MAX ? Add(static_cast<std::int64_t>(integer)) : Add(static_cast<double>(integer));
    }
    bool number_float(double real, const std::string&) { return Add(real); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Json::binary_t&) { return Add({}); }

    bool start_object(std::size_t) { return Open(Value::Map()); }
    bool key(std::string& key)
    {
        LimitDepth();
        _keys.back() = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Value::List()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        // Not the parser's own message: it quotes the input, which may hold a key.
        if (const auto* parseError = dynamic_cast<const Json::parse_error*>(&error)) {
            throw DataError({}, "not valid JSON at byte " + std::to_string(parseError->byte));
        }
        throw DataError({}, "not valid JSON");
    }

private:
    void LimitDepth() const
    {
        if (_open.size() > DeepestNesting) {
            throw DataError({}, "JSON is nested too deep");
        }
    }

    /// Where the next value goes: into the innermost open list or map, or at the top.
    Value& Place(Value value)
    {
        LimitDepth();
        if (_open.empty()) {
            return _result = std::move(value);
        }
        Value& container = *_open.back();
        if (container.IsMap()) {
            return container.Set(_keys.back(), std::move(value));
        }
        return container.Items().emplace_back(std::move(value));
    }

    bool Add(Value value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Value container)
    {
        // A container's place stays put while it is open: nothing is added beside it until it closes.
        _open.push_back(&Place(std::move(container)));
        _keys.emplace_back();
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    Value _result;
    std::vector<Value*> _open;
    std::vector<std::string> _keys;
};

Json ToJson(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInteger();
    case Value::Kind::Real:
        return value.AsReal();
    case Value::Kind::Text:
        return value.AsText();
    case Value::Kind::List: {
        Json list = Json::array();
        auto& items = list.get_ref<Json::array_t&>();
        items.reserve(value.Items().size());
        for (const Value& item : value.Items()) {
            items.push_back(ToJson(item));
        }
        return list;
    }
    case Value::Kind::Map: {
        // A map's keys are its own already, and need no search for a second one.
        Json map = Json::object();
        auto& members = map.get_ref<Json::object_t&>();
        members.reserve(value.Keys().size());
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            members.emplace_back(value.Keys()[i], ToJson(value.Items()[i]));
        }
        return map;
    }
    default:
        return nullptr;
    }
}

}  // namespace

Value ParseJson(std::string_view text)
{
    ValueBuilder builder;
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::exception&) {
        throw DataError({}, "not valid JSON");
    }
    return builder.Take();
}

std::string WriteJson(const Value& value, bool indented)
{
    return ToJson(value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tuckaway
