/*
 * Turns one line of text into a call on the game, and the outcome into a Value. RunCommand splits
 * the line into a name and words, finds the name in Commands, and hands the function a Call,
 * through which it reads its arguments and may add to the answer. A bad argument, an unknown name
 * or an exception from the game comes back as "ok" false with the message.
 */
#include "drive/Commands.h"

#include "drive/AutoPlayer.h"
#include "drive/Monkey.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

namespace tuckaway {
namespace {

/// A command's words after its name, and the answer that it may add to.
struct Call {
    float Number(std::size_t index) const
    {
        const auto number = index < words.size() ? ParseNumber<float>(words[index]) : std::nullopt;
        if (!number) {
            throw std::invalid_argument(fmt::format("argument {} must be a number", index + 1));
        }
        return *number;
    }

    float Amount() const
    {
        // The upper bound lies below the largest int, about 2.1e9, because play and monkey cast
        // the amount to int.
        if (Number(0) < 0 || Number(0) > 1e9f) {
            throw std::invalid_argument("the amount is out of range");
        }
        return Number(0);
    }

    // Takes two words, so "drag 10 20 300 400" goes from Point(0), which is 10 by 20, to Point(2),
    // 300 by 400.
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

    GameDriver& game;
    std::string rest;
    std::vector<std::string> words;
    Value& answer;
};

Value Listed(const std::vector<Spot>& spots)
{
    Value list = Value::List();
    for (const Spot& spot : spots) {
        Value entry;
        entry.Set("name", spot.name);
        entry.Set("x", static_cast<int>(std::lround(spot.point.x)));
        entry.Set("y", static_cast<int>(std::lround(spot.point.y)));
        list.Append(std::move(entry));
    }
    return list;
}

void Look(Call& call)
{
    call.answer.Set("buttons", Listed(call.game.Buttons()));
    call.answer.Set("targets", Listed(call.game.Targets()));
    call.answer.Set("texts", ToValue(call.game.Texts()));
}

const std::map<std::string, void (*)(Call&), std::less<>> Commands = {
    {"wait", [](Call& call) { call.game.Wait(call.Amount()); }},
    {"tap", [](Call& call) { call.game.Tap(call.Point(0)); }},
    {"drag", [](Call& call) { call.game.Drag(call.Point(0), call.Point(2)); }},
    {"wheel", [](Call& call) { call.game.Wheel(call.Number(0)); }},
    {"away", [](Call& call) { call.game.Away(call.Amount()); }},
    {"play", [](Call& call) { AutoPlayer(call.game).PlayOrders(static_cast<int>(call.Amount())); }},
    {"monkey", [](Call& call) { RunMonkey(call.game, static_cast<int>(call.Amount())); }},
    {"look", Look},
    {"shot", [](Call& call) { call.game.Shot(call.rest); }},
};

}  // namespace

Value RunCommand(GameDriver& game, const std::string& line)
{
    const std::string_view text = Trim(line);
    const std::string_view name = text.substr(0, text.find(' '));
    Value answer;
    answer.Set("ok", true);
    // The text after the name is also kept whole, so a file name for shot may contain spaces.
    Call call{game, std::string(Trim(text.substr(name.size()))), {}, answer};
    call.words = Split(call.rest, ' ');
    // Runs of spaces leave empty words, which would shift the arguments that follow them.
    std::erase(call.words, "");
    try {
        const auto command = Commands.find(name);
        if (command == Commands.end()) {
            throw std::invalid_argument(fmt::format("there is no command '{}'", name));
        }
        command->second(call);
    } catch (const std::exception& error) {
        answer.Set("ok", false);
        answer.Set("error", error.what());
    }
    // Set after the catch, so a failed command reports these too.
    answer.Set("state", ToString(game.State()));
    answer.Set("scene", game.SceneName());
    answer.Set("errors", Log::ErrorCount());
    return answer;
}

}  // namespace tuckaway
