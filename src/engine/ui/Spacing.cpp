/*
 * Reads paddings and places from content, choosing the form by the value's type and length.
 */
#include "engine/ui/Spacing.h"

namespace tuckaway {

void Codec<Padding>::Read(const Value& value, Padding& result, const Reading&)
{
    if (value.IsList() && value.Items().size() == 4) {
        const auto [left, top, right, bottom] = FromValue<std::array<float, 4>>(value);
        result = {left, top, right, bottom};
    } else {
        // A pair is sides first: [20, 10] gives 20 left and right, 10 top and bottom.
        const auto both = FromValue<Vec2>(value);
        result = {both.x, both.y, both.x, both.y};
    }
}

void Codec<Spot>::Read(const Value& value, Spot& result, const Reading&)
{
    // Shares count from the bottom left, so the top is y = 1.
    static const std::map<std::string, Vec2> Named = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    // Text is looked up by name, and an unknown name fails with a hint instead of falling back to
    // the center.
    if (!value.IsText()) {
        result.share = FromValue<Vec2>(value);
    } else if (const auto found = Named.find(value.AsText()); found != Named.end()) {
        result.share = found->second;
    } else {
        value.Fail("expected [x, y] or a place such as center, top or bottom-left");
    }
}

}  // namespace tuckaway
