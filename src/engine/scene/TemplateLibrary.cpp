/*
 * Turns YAML descriptions into plain trees by recursion. Unfold starts from a copy of the named
 * template, or from an empty map, and Override lays the node's own keys over it. Children met on
 * the way go through AddChildren and UnfoldCopies, which call Unfold again for each child, so a
 * finished tree has no templates, placements or choices left to resolve at those levels. Get keeps
 * small results and tracks the templates in progress to stop endless recursion.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/data/Fields.h"
#include "engine/data/Yaml.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Placement.h"

namespace tuckaway {
namespace {

// A whole map is read anew for each visit rather than held for the rest of the run.
constexpr int MostNodesKept = 150;

/// How the copies of a repeated node differ from each other.
struct Variety {
    Vec2 scale{1, 1};
    float jitter = 0;
    bool flip = false;

    void Describe(Fields& fields)
    {
        fields.Optional("scale", scale);
        fields.Optional("jitter", jitter);
        fields.Optional("flip", flip);
    }
};

int CountNodes(const Value& node)
{
    int count = 1;
    if (const Value* children = node.Find("children")) {
        for (const Value& child : children->Items()) {
            count += CountNodes(child);
        }
    }
    return count;
}

/// Maps are merged key by key; anything else replaces what was there.
void Merge(Value& target, std::string_view key, Value value)
{
    Value* existing = target.Find(key);
    if (!existing || !existing->IsMap() || !value.IsMap()) {
        target.Set(key, std::move(value));
        return;
    }
    // Laying {b: 3, c: 4} over {a: 1, b: 2} gives {a: 1, b: 3, c: 4}. Lists are not joined: the
    // new one replaces the old.
    for (std::size_t i = 0; i < value.Keys().size(); ++i) {
        Merge(*existing, value.Keys()[i], std::move(value.Items()[i]));
    }
}

Value MapAt(const Value& place)
{
    // The borrowed place lets an error about this made-up map still point into the content file.
    Value map = Value::Map();
    map.SetPlace(place);
    return map;
}

bool IsNamed(const Value& node, std::string_view name)
{
    const Value* own = node.Find("name");
    return own && own->AsText() == name;
}

/// As `Node::Find`, on a description. `siblings` receives the list that holds it.
Value* FindDescendant(Value& node, std::string_view path, Value*& siblings)
{
    const auto slash = path.find('/');
    std::vector<Value*> queue{&node};
    // Breadth first, so the nearest match wins, and by index, as the queue grows during the walk.
    // For "a/b" the first "a" found settles the search: "b" is looked for only beneath it, at any
    // depth. The start node's own name is not tested.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        siblings = queue[i]->Find("children");
        for (std::size_t at = 0; siblings && at < siblings->Items().size(); ++at) {
            Value& child = siblings->Items()[at];
            if (IsNamed(child, path.substr(0, slash))) {
                return slash == std::string_view::npos ? &child
                                                       : FindDescendant(child, path.substr(slash + 1), siblings);
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void Remove(Value& node, const Value& name)
{
    Value* siblings = nullptr;
    // A key of the node, such as a component, wins over a descendant node of the same name.
    if (node.Find(name.AsText())) {
        node.Take(name.AsText());
    } else if (const Value* child = FindDescendant(node, name.AsText(), siblings)) {
        siblings->Items().erase(siblings->Items().begin() + (child - siblings->Items().data()));
    } else {
        throw DataError(name.Place(), fmt::format("there is no component or node '{}'", name.AsText()), "remove");
    }
}

Vec2 PairOf(const Value& node, std::string_view key, Vec2 otherwise)
{
    const Value* value = node.Find(key);
    return value ? FromValue<Vec2>(*value) : otherwise;
}

}  // namespace

bool TemplateLibrary::Has(const Template& which) const
{
    return _templates.contains(which.name) || std::filesystem::exists(FileOf(which));
}

std::shared_ptr<const Value> TemplateLibrary::Get(const Template& which)
{
    if (const auto kept = _templates.find(which.name); kept != _templates.end()) {
        return kept->second;
    }
    // If A includes B and B includes A, the second Get of A finds the name still in the set and
    // throws instead of recursing without end.
    if (!_unfolding.insert(which.name).second) {
        throw DataError(FileOf(which).string(), "contains itself");
    }
    std::shared_ptr<Value> node;
    try {
        node = std::make_shared<Value>(Unfold(LoadYaml(FileOf(which))));
    } catch (...) {
        // Without this, a later attempt at a template that failed to load would be told that it
        // contains itself.
        _unfolding.erase(which.name);
        throw;
    }
    _unfolding.erase(which.name);
    // A template of 150 nodes is kept, while one of 151 is read and unfolded again at the next
    // Get. The caller shares ownership of the result either way.
    if (CountNodes(*node) <= MostNodesKept) {
        _templates[which.name] = node;
    }
    return node;
}

Value TemplateLibrary::LoadScene(const std::string& name)
{
    return Unfold(LoadYaml(_content / "scenes" / (name + ".yaml")));
}

Value TemplateLibrary::Unfold(Value node)
{
    Value unfolded = MapAt(node);
    if (const Value base = node.Take("template"); !base.IsNull()) {
        if (!Has({base.AsText()})) {
            throw DataError(base.Place(), fmt::format("there is no template '{}'", base.AsText()), "template");
        }
        // Copied, because the kept template is shared and must not take on this node's changes. It
        // is already unfolded, so only the changes still need work.
        unfolded = *Get({base.AsText()});
        unfolded.SetPlace(node);
    }
    // Also needed with no template, since this is where shorthands and children are unfolded.
    Override(unfolded, std::move(node));
    return unfolded;
}

std::filesystem::path TemplateLibrary::FileOf(const Template& which) const
{
    return _content / "templates" / (which.name + ".yaml");
}

void TemplateLibrary::Override(Value& node, Value changes)
{
    if (!changes.IsMap()) {
        changes.Fail("expected a node");
    }
    changes.Take("define");  // Only a home for the file's anchors.
    // Removals come first, so they act on what the template brought, and the same node may then
    // add something under a freed name.
    if (const Value names = changes.Take("remove"); !names.IsNull()) {
        for (const Value& name : names.AsList()) {
            Remove(node, name);
        }
    }
    // Held back until the other keys are applied, so it can also reach children that this very
    // node adds.
    Value with = changes.Take("with");
    for (std::size_t i = 0; i < changes.Keys().size(); ++i) {
        const std::string& key = changes.Keys()[i];
        Value& value = changes.Items()[i];
        const auto* shorthand = ComponentRegistry::FindShorthand(key);
        if (key == "children") {
            AddChildren(node, std::move(value));
        } else if (shorthand && !value.IsMap()) {
            // A bare value becomes a map with one field: for a shorthand of field f in component
            // C, a value of 5 merges as C: {f: 5} and leaves C's other fields alone.
            Value fields = MapAt(value);
            fields.Set(shorthand->field, std::move(value));
            Merge(node, shorthand->component, std::move(fields));
        } else if (value.IsNull() && ComponentRegistry::Find(key)) {
            // A component named without fields merges as an empty map; a null would replace the
            // fields that the template gave it.
            Merge(node, key, MapAt(value));
        } else {
            Merge(node, shorthand ? shorthand->component : key, std::move(value));
        }
    }
    for (std::size_t i = 0; i < with.Keys().size(); ++i) {
        Value* siblings = nullptr;
        Value* descendant = FindDescendant(node, with.Keys()[i], siblings);
        if (!descendant) {
            throw DataError(with.Items()[i].Place(), fmt::format("there is no node '{}'", with.Keys()[i]), "with");
        }
        Override(*descendant, std::move(with.Items()[i]));
    }
}

// Appends to the children that the template brought instead of replacing them.
void TemplateLibrary::AddChildren(Value& node, Value children)
{
    if (!children.IsList()) {
        throw DataError(children.Place(), "expected a list", "children");
    }
    Value& list = node.Find("children") ? *node.Find("children") : node.Set("children", Value::List());
    // One scattered round other nodes by name sees all the rest, also those after it, and keeps its own place in the
    // list; two such see nothing of each other.
    std::vector<std::pair<std::size_t, Value>> waiting;
    for (Value& child : children.Items()) {
        if (PlacesAroundOthers(child)) {
            // Remembers how long the list is now, which is where the copies belong once the others
            // are in.
            waiting.emplace_back(list.Items().size(), std::move(child));
            continue;
        }
        for (Value& copy : UnfoldCopies(std::move(child), list)) {
            list.Append(std::move(copy));
        }
    }
    std::vector<std::vector<Value>> placed;
    for (auto& child : waiting) {
        placed.push_back(UnfoldCopies(std::move(child.second), list));
    }
    // From last to first, so that an insertion does not shift the positions still to come. For x,
    // scattered S, y the list is x, y with S waiting at 1, which ends as x, S, y.
    for (std::size_t i = waiting.size(); i-- > 0;) {
        std::vector<Value>& items = list.Items();
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(waiting[i].first),
                     std::make_move_iterator(placed[i].begin()), std::make_move_iterator(placed[i].end()));
    }
}

std::vector<Value> TemplateLibrary::UnfoldCopies(Value node, const Value& siblings)
{
    // These keys are taken out before unfolding, or Override would merge them into the node as if
    // they were its content.
    const Value seed = node.Take("seed");
    // One generator serves every draw below, in a fixed order. Adding, dropping or moving a draw
    // changes what the later ones give, and so alters existing layouts with the same seed.
    Generator generator(seed.IsNull() ? 1 : seed.AsInteger());
    const auto places = TakePlacement(node, generator, siblings);
    const Value copyCount = node.Take("copies");
    const auto variety = FromValue<Variety>(node.Take("vary"));
    const Value choices = node.Take("any");

    std::vector<Value> looks;
    if (choices.IsNull()) {
        looks.push_back(Unfold(std::move(node)));
    } else {
        for (const Value& choice : choices.AsList()) {
            // The choice may name the template, so what all choices share is laid over it.
            Value look = node.Find("template") ? Unfold(node) : Unfold(choice);
            // What is laid on last wins: the choice when the node names the template, and the
            // shared node otherwise. Both are passed as copies, as the node is needed again for
            // the next choice.
            Override(look, node.Find("template") ? choice : node);
            looks.push_back(std::move(look));
        }
    }
    if (looks.empty()) {
        choices.Fail("expected at least one choice");
    }
    // A plain child is passed on as it is, without a draw.
    if (!places && copyCount.IsNull() && choices.IsNull()) {
        return looks;
    }

    std::vector<Value> copies;
    // A placement decides the count by itself, and choices alone make one copy. With copies at 0
    // the child vanishes.
    const std::int64_t count = places ? std::ssize(*places) : copyCount.IsNull() ? 1 : copyCount.AsInteger();
    for (std::int64_t i = 0; i < count; ++i) {
        Value& copy = copies.emplace_back(looks[generator.Range(0, static_cast<int>(looks.size()))]);
        if (places) {
            // Braces guarantee that x is drawn before y, which the arguments of an ordinary call
            // would not. A jitter of 0.5 moves a copy by at most 0.5 along each axis.
            const Vec2 jitter = Vec2{generator.Range(-1.0f, 1.0f), generator.Range(-1.0f, 1.0f)} * variety.jitter;
            const float size = generator.Range(variety.scale.x, variety.scale.y);
            const float facing = variety.flip && generator.Range(0, 2) == 0 ? -1 : 1;
            // The look's own position acts as an offset: at (1, 0) on the place (10, 5), without
            // jitter, gives (11, 5).
            copy.Set("at", ToValue(PairOf(copy, "at", {}) + (*places)[i] + jitter));
            if (size != 1 || facing != 1) {
                // A size of 2 with facing -1 multiplies the scale by (-2, 2), which mirrors the
                // copy sideways and keeps it upright.
                copy.Set("scale", ToValue(PairOf(copy, "scale", {1, 1}) * Vec2{size * facing, size}));
            }
        }
    }
    return copies;
}

}  // namespace tuckaway
