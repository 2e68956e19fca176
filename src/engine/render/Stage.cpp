/*
 * Finds the main camera and the collider under a point, and draws a camera's view from back to
 * front. For this each visible renderer takes the order, height and serial of its outermost group,
 * or its own, so that a group's members stay together. The order of the renderer list itself means
 * nothing, which lets Remove fill a gap with the last one.
 */
#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

#include <limits>

namespace tuckaway {

Camera* Stage::MainCamera() const
{
    const auto main =
        std::find_if(_cameras.rbegin(), _cameras.rend(), [](Camera* camera) { return !camera->IsOnTop(); });
    return main == _cameras.rend() ? nullptr : *main;
}

Collider* Stage::ColliderAt(Vec2 worldPoint, Layer layer) const
{
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Collider* collider : _colliders) {
        if (collider->GetNode().GetLayer() == layer && collider->Contains(worldPoint)) {
            // At equal distances the collider earlier in the list stays.
            if (const float distance = Distance(collider->WorldCenter(), worldPoint); distance < least) {
                least = distance;
                nearest = collider;
            }
        }
    }
    return nearest;
}

void Stage::Draw(DrawList& list, const Camera& camera)
{
    const Rect view = camera.View();
    // A member only so that its memory is used again by the next drawing.
    _inView.clear();
    for (const Renderer* renderer : _renderers) {
        if (camera.Sees(renderer->GetNode().GetLayer()) && renderer->Bounds().Overlaps(view)) {
            const Sortable* outermost = renderer;
            while (const Sortable* group = outermost->Group()) {
                outermost = group;
            }
            _inView.push_back({outermost->_sortingOrder, outermost->SortingHeight(), outermost->_serial, renderer});
        }
    }
    std::ranges::sort(_inView, [](const Entry& a, const Entry& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.height != b.height) {
            // What is higher on the map is drawn first, and so lies behind.
            return a.height > b.height;
        }
        // Serials are unique to a sortable, so two equal ones mean a shared outermost group, and
        // the order inside it decides.
        return a.serial != b.serial ? a.serial < b.serial : IsBehindWithinGroup(*a.renderer, *b.renderer);
    });

    const Matrix worldToScreen = camera.WorldToScreenMatrix();
    for (const Entry& entry : _inView) {
        entry.renderer->Draw(list, worldToScreen);
    }
}

int Stage::DepthOf(const Sortable& sortable)
{
    return sortable.Group() ? DepthOf(*sortable.Group()) + 1 : 0;
}

bool Stage::IsBehindWithinGroup(const Sortable& a, const Sortable& b)
{
    if (a.Group() == b.Group()) {
        return std::pair(a._sortingOrder, a._serial) < std::pair(b._sortingOrder, b._serial);
    }
    // The deeper of the two gives way to its group until both sit directly in the same one. With
    // depths 2 and 1, the first is replaced by its group, and then the two are compared as equals.
    return DepthOf(a) > DepthOf(b) ? IsBehindWithinGroup(*a.Group(), b) : IsBehindWithinGroup(a, *b.Group());
}

void Stage::Add(Renderer& renderer)
{
    renderer._indexOnStage = _renderers.size();
    _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer)
{
    // The last renderer takes over the freed index. This also holds when the one removed is itself
    // the last.
    _renderers.back()->_indexOnStage = renderer._indexOnStage;
    _renderers[renderer._indexOnStage] = _renderers.back();
    _renderers.pop_back();
}

}  // namespace tuckaway
