#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

namespace tuckaway {

class Camera;
class Collider;
class DrawList;
class Renderer;
class Sortable;

/// The enabled cameras, renderers and colliders of all scenes.
class Stage {
public:
    /// The camera enabled last that is not an on-top one; null when there is none.
    Camera* MainCamera() const;
    /// Of the colliders on that layer that hold the point, the one whose centre is nearest; null when there is none.
    Collider* ColliderAt(Vec2 worldPoint, Layer layer) const;
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    /// What the camera sees, back to front.
    void Draw(DrawList& list, const Camera& camera);

private:
    friend class Camera;
    friend class Collider;
    friend class Renderer;
    friend class Sortable;

    /// A renderer in view, with the place of its outermost group, or its own.
    struct Entry {
        int order;
        float height;
        std::uint64_t serial;
        const Renderer* renderer;
    };

    static int DepthOf(const Sortable& sortable);
    static bool IsBehindWithinGroup(const Sortable& a, const Sortable& b);

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::uint64_t NextSerial() { return ++_serial; }

    std::vector<Camera*> _cameras;
    std::vector<Collider*> _colliders;
    std::vector<Renderer*> _renderers;
    std::vector<Entry> _inView;
    std::uint64_t _serial = 0;
};

}  // namespace tuckaway
