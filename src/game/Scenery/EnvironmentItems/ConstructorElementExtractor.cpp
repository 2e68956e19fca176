/*
 * Moves the renderers of the elements found in each container over to one parent node, then
 * discards the elements. `ExtractAll` checks the setup and goes through the containers, `Extract`
 * collects and sorts one container's elements, and `Adopt` moves a single renderer. Only direct
 * children of a container are considered.
 */
#include "game/Scenery/EnvironmentItems/ConstructorElementExtractor.h"

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "game/Scenery/EnvironmentItems/ConstructorElement.h"

namespace tuckaway {

void ConstructorElementExtractor::Describe(Fields& fields)
{
    fields.Optional("parent", _parent);
    fields.Optional("addSortingGroup", _addSortingGroup);
    fields.Optional("containers", _containers);
}

void ConstructorElementExtractor::ExtractAll()
{
    // Without a parent there is nowhere to move the pictures, so nothing is touched.
    if (!_parent) {
        Log::Info("PARENT is empty");
        return;
    }
    if (_containers.empty()) {
        Log::Info("CONTAINERS null or empty");
    }
    for (const Ref<Node>& container : _containers) {
        Extract(*container);
    }
}

void ConstructorElementExtractor::Extract(const Node& container)
{
    std::vector<ConstructorElement*> elements;
    // The elements are collected first because the later loop takes them out of this very list of
    // children.
    for (const Node* child : container.Children()) {
        if (auto* element = child->TryGet<ConstructorElement>()) {
            elements.push_back(element);
        }
    }
    // Sibling index settles equal orders: (2, 0), (1, 5), (1, 3) becomes (1, 3), (1, 5), (2, 0).
    std::ranges::sort(elements, {}, [](const ConstructorElement* element) {
        return std::pair(element->SortingOrder(), element->GetNode().SiblingIndex());
    });
    Log::Info("Elements found: {0}", elements.size());

    for (const ConstructorElement* element : elements) {
        if (SpriteRenderer* renderer = element->GetSpriteRenderer()) {
            // This must come before the element is destroyed, or a renderer below it would go too.
            Adopt(*renderer);
        }
        // Destruction waits for the end of the frame, and the container must be rid of it now.
        Node& node = element->GetNode();
        node.SetActive(false);
        node.SetParent(GetScene().Root());
        node.Destroy();
    }
}

void ConstructorElementExtractor::Adopt(SpriteRenderer& renderer)
{
    Node& node = renderer.GetNode();
    renderer.SetSortOffset(0);
    node.SetName(renderer.GetSprite().Name());
    node.SetParent(*_parent);
    if (_addSortingGroup) {
        GetScene().Add<SortingGroup>(node).SetSortAtRoot(true);
    }
}

TUCKAWAY_COMPONENT(ConstructorElementExtractor);

}  // namespace tuckaway
