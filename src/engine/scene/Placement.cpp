/*
 * Works out where the copies of a repeated node stand. `TakePlacement` takes the first key it
 * finds, in the order `places`, `along`, `grid`, `scatter`, and reads the last three into a struct
 * that checks its fields in `Describe` and computes positions in `Places`. Only a scatter draws
 * from the generator and looks at the nodes beside it, whose boxes `KeptClear` gathers before any
 * place is tried.
 */
#include "engine/scene/Placement.h"

#include "engine/data/Fields.h"

#include <map>
#include <set>

namespace tuckaway {
namespace {

/// Evenly along straight legs, from the first point to the last.
struct Along {
    std::vector<Vec2> points;
    int count = 0;
    float step = 0;

    void Describe(Fields& fields)
    {
        fields("points", points);
        fields.Optional("count", count);
        fields.Optional("step", step);
        if (points.size() < 2 || (count <= 0 && step <= 0)) {
            fields.Fail("points", "needs two or more, and a count or a step");
        }
    }

    float Length(std::size_t legs) const
    {
        float length = 0;
        for (std::size_t leg = 0; leg < legs; ++leg) {
            // Sums the first `legs` legs, so `legs` must be less than the number of points.
            length += Distance(points[leg], points[leg + 1]);
        }
        return length;
    }

    std::vector<Vec2> Places(Generator&) const
    {
        const std::size_t legs = points.size() - 1;
        // A count wins over a step. The step is rounded to a whole number of gaps so that the last
        // copy lands on the last point: length 10 and step 3 give 3 gaps, so 4 places 3.33 apart.
        // A count of 1 gives no gaps and just the first point.
        const int gaps = count > 0 ? count - 1 : static_cast<int>(std::lround(Length(legs) / step));
        std::vector<Vec2> places{points.front()};
        std::size_t leg = 0;
        for (int i = 1; i <= gaps; ++i) {
            const float distance = Length(legs) * static_cast<float>(i) / static_cast<float>(gaps);
            // Distances only grow, so the leg never has to go back. With legs of 4 and 6 and a
            // count of 3, the middle place is at distance 5: past the first leg's 4, so a sixth of
            // the way along the second. The bound on `leg` keeps a rounding error at the end from
            // running past the last point.
            while (leg + 1 < legs && Length(leg + 1) < distance) {
                ++leg;
            }
            places.push_back(Lerp(points[leg], points[leg + 1], InverseLerp(Length(leg), Length(leg + 1), distance)));
        }
        return places;
    }
};

struct Grid {
    std::array<int, 2> count{};
    Vec2 step;

    void Describe(Fields& fields)
    {
        fields("count", count);
        fields("step", step);
    }

    std::vector<Vec2> Places(Generator&) const
    {
        std::vector<Vec2> places;
        for (int row = 0; row < count[1]; ++row) {
            for (int column = 0; column < count[0]; ++column) {
                // Row by row from the node's own position: count 3 by 2 with step (2, 1) gives (0,
                // 0), (2, 0), (4, 0), then (0, 1) and so on. A count of zero on either axis gives
                // no places.
                places.push_back(step * Vec2{static_cast<float>(column), static_cast<float>(row)});
            }
        }
        return places;
    }
};

/// A band along straight legs, to keep a scatter off a path.
struct Band {
    std::vector<Vec2> points;
    float width = 0;

    void Describe(Fields& fields)
    {
        fields("points", points);
        fields("width", width);
    }

    bool Contains(Vec2 place) const
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 from = points[i];
            // The last point is paired with itself, which makes a leg of no length. That case is
            // caught below before the division, and lets a band of a single point keep a disc
            // clear.
            const Vec2 leg = points[std::min(i + 1, points.size() - 1)] - from;
            // The nearest spot on the leg, held between its ends, so that the band is rounded
            // there. `width` is the full width, half to each side.
            const float along = leg == Vec2{} ? 0 : Clamp01(Dot(place - from, leg) / leg.SqrLength());
            if (Distance(place, from + leg * along) < width / 2) {
                return true;
            }
        }
        return false;
    }
};

/// Up to `count` places; fewer when there is no room for them. What is scattered hides what stands behind it, so the
/// boxes in `avoid` can reach further `below` them and `aside`, and `avoidAround` keeps a box clear about every node
/// of that name beside the scattered one, wherever it has been moved.
struct Scatter {
    static constexpr int TriesPerPlace = 30;

    Rect area;
    int count = 0;
    float spacing = 0;
    std::vector<Rect> avoid;
    float below = 0;
    float aside = 0;
    std::map<std::string, Rect> avoidAround;
    std::vector<Band> avoidPaths;

    void Describe(Fields& fields)
    {
        fields("area", area);
        fields("count", count);
        fields.Optional("spacing", spacing);
        fields.Optional("avoid", avoid);
        fields.Optional("below", below);
        fields.Optional("aside", aside);
        fields.Optional("avoidAround", avoidAround);
        fields.Optional("avoidPaths", avoidPaths);
        if (below < 0 || aside < 0) {
            fields.Fail(below < 0 ? "below" : "aside", "must not be negative");
        }
    }

    /// Every box to keep clear, with the places of the named nodes among `siblings`, taken in the frame of the
    /// scattered node's own places.
    std::vector<Rect> KeptClear(const Value& siblings, Vec2 origin, const Value& description) const
    {
        std::vector<Rect> boxes;
        for (const Rect& box : avoid) {
            // Grows the box to both sides and downwards, but not upwards: (0, 0) to (2, 1) with
            // `aside` 0.5 and `below` 1 becomes (-0.5, -1) to (2.5, 1).
            boxes.push_back({box.min - Vec2{aside, below}, box.max + Vec2{aside, 0}});
        }
        if (avoidAround.empty()) {
            return boxes;
        }
        std::set<std::string> found;
        // Siblings are placed in the parent's frame, the copies relative to the scattered node's
        // `at`. With that at (5, 0), a sibling at (7, 0) is met at (2, 0).
        FindAround(siblings, Matrix{.origin = -origin}, boxes, found);
        for (const auto& [name, box] : avoidAround) {
            // A name that matches no node is an error, since its box would otherwise be dropped
            // silently.
            if (!found.contains(name)) {
                throw DataError(description["avoidAround"].Place(),
                                fmt::format("there is no node '{}' beside it", name), "avoidAround");
            }
        }
        return boxes;
    }

    void FindAround(const Value& nodes, const Matrix& frame, std::vector<Rect>& boxes,
                    std::set<std::string>& found) const
    {
        for (const Value& node : nodes.Items()) {
            // Works on descriptions, so the defaults and the flip must agree with how
            // `SceneBuilder::BuildNode` reads the same keys.
            Vec2 scale = node.Find("scale") ? FromValue<Vec2>(node["scale"]) : Vec2{1, 1};
            if (const Value* flip = node.Find("flip"); flip && flip->AsBool()) {
                scale.x = -scale.x;
            }
            const Matrix own =
                frame * Matrix::From(node.Find("at") ? FromValue<Vec2>(node["at"]) : Vec2{},
                                     node.Find("rotation") ? FromValue<float>(node["rotation"]) : 0, scale);
            if (const Value* name = node.Find("name")) {
                if (const auto around = avoidAround.find(name->AsText()); around != avoidAround.end()) {
                    // Only the node's origin goes through the matrix; the box keeps its size and
                    // direction however the node is scaled or turned. Each node of the name adds a
                    // box.
                    boxes.push_back({own.origin + around->second.min, own.origin + around->second.max});
                    found.insert(around->first);
                }
            }
            if (const Value* children = node.Find("children")) {
                FindAround(*children, own, boxes, found);
            }
        }
    }

    std::vector<Vec2> Places(Generator& generator, const std::vector<Rect>& keptClear) const
    {
        std::vector<Vec2> places;
        // The tries are shared by all places: a count of 10 allows 300 in total, so a crowded area
        // ends the loop with fewer places.
        for (int tries = count * TriesPerPlace; tries > 0 && std::ssize(places) < count; --tries) {
            // Braces fix the order of the draws, x before y, so the same generator state gives the
            // same places.
            const Vec2 place{generator.Range(area.min.x, area.max.x), generator.Range(area.min.y, area.max.y)};
            const auto holdsPlace = [place](const auto& region) { return region.Contains(place); };
            const auto crowdsPlace = [&](Vec2 other) { return Distance(place, other) < spacing; };
            if (std::none_of(keptClear.begin(), keptClear.end(), holdsPlace) &&
                std::none_of(avoidPaths.begin(), avoidPaths.end(), holdsPlace) &&
                std::none_of(places.begin(), places.end(), crowdsPlace)) {
                places.push_back(place);
            }
        }
        return places;
    }
};

}  // namespace

bool PlacesAroundOthers(const Value& node)
{
    const Value* scatter = node.Find("scatter");
    return scatter && scatter->IsMap() && scatter->Find("avoidAround");
}

std::optional<std::vector<Vec2>> TakePlacement(Value& node, Generator& generator, const Value& siblings)
{
    if (node.Find("places")) {
        return FromValue<std::vector<Vec2>>(node.Take("places"));
    }
    if (node.Find("along")) {
        return FromValue<Along>(node.Take("along")).Places(generator);
    }
    if (node.Find("grid")) {
        return FromValue<Grid>(node.Take("grid")).Places(generator);
    }
    if (node.Find("scatter")) {
        const Value description = node.Take("scatter");
        const auto scatter = FromValue<Scatter>(description);
        // `at` is only read here and stays in the description.
        const Vec2 origin = node.Find("at") ? FromValue<Vec2>(node["at"]) : Vec2{};
        return scatter.Places(generator, scatter.KeptClear(siblings, origin, description));
    }
    // Not the same as an empty list: this node is not repeated, whereas an empty list means no
    // copies.
    return std::nullopt;
}

}  // namespace tuckaway
