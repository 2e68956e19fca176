/*
 * Turns names in content into nodes and checks that named templates exist. A node's path first
 * climbs by its leading "..", and the rest is searched for from there outwards, as far as the root
 * of what is being read.
 */
#include "engine/scene/Authoring.h"

#include "engine/scene/TemplateLibrary.h"

namespace tuckaway {

Node& FindReferencedNode(const Value& value, const Reading& reading)
{
    std::string_view path = value.AsText();
    Node* from = reading.node;
    // "../../Door" climbs twice and leaves "Door"; a bare ".." becomes ".". Climbing past the top
    // leaves no node, and the read fails.
    while (from && (path == ".." || path.starts_with("../"))) {
        from = from->Parent();
        path = path == ".." ? "." : path.substr(3);
    }
    if (from && path == ".") {
        return *from;
    }
    for (; from; from = from == reading.root ? nullptr : from->Parent()) {
        // What lies below a node is tried before the node's own name.
        if (Node* found = from->Find(path)) {
            return *found;
        }
        if (from->Name() == path) {
            return *from;
        }
    }
    value.Fail(fmt::format("there is no node '{}'", value.AsText()));
}

void Codec<Template>::Read(const Value& value, Template& result, const Reading& reading)
{
    result.name = value.IsNull() ? "" : value.AsText();
    if (result && !reading.services->Get<TemplateLibrary>().Has(result)) {
        value.Fail(fmt::format("there is no template '{}'", result.name));
    }
}

}  // namespace tuckaway
