#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

namespace tuckaway {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DeepestNesting = 64;

Value FromJson(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_integer:
        return json.get<std::int64_t>();
    case Json::value_t::number_unsigned:
        return json.get<std::uint64_t>() <= INT64_MAX ? Value(json.get<std::int64_t>()) : Value(json.get<double>());
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        return json.get<std::string>();
    case Json::value_t::array: {
        Value list = Value::List();
        for (const Json& item : json) {
            list.Append(FromJson(item));
        }
        return list;
    }
    case Json::value_t::object: {
        Value map = Value::Map();
        for (auto member = json.begin(); member != json.end(); ++member) {
            map.Set(member.key(), FromJson(*member));
        }
        return map;
    }
    default:
        return {};
    }
}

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
        for (const Value& item : value.Items()) {
            list.push_back(ToJson(item));
        }
        return list;
    }
    case Value::Kind::Map: {
        Json map = Json::object();
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            map[value.Keys()[i]] = ToJson(value.Items()[i]);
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
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting) {
            throw DataError({}, "JSON is nested too deep");
        }
        return true;
    };
    try {
        return FromJson(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& error) {
        // Not the parser's own message: it quotes the input, which may hold a key.
        throw DataError({}, "not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw DataError({}, "not valid JSON");
    }
}

std::string WriteJson(const Value& value, bool indented)
{
    return ToJson(value).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tuckaway
