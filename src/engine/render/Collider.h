#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Stage;

/// A tap target in the world, found by `Stage::ColliderAt` through its node's layer.
class Collider : public Component {
public:
    /// In its node's own space.
    Vec2 Center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }
    Vec2 WorldCenter() const { return GetNode().ToWorld(_center); }

    /// The box around it in the world, also while it is inactive.
    virtual Rect Bounds() const = 0;
    virtual bool Contains(Vec2 worldPoint) const = 0;

    void Describe(Fields& fields) override;

protected:
    explicit Collider(Stage& stage) : _stage(stage) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Stage& _stage;
    Vec2 _center;
};

/// It stays round: of an uneven scale, the greater counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(Stage& stage) : Collider(stage) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float WorldRadius() const;

    Rect Bounds() const override { return Rect{WorldCenter(), WorldCenter()}.Expanded(WorldRadius()); }
    bool Contains(Vec2 worldPoint) const override { return Distance(worldPoint, WorldCenter()) <= WorldRadius(); }
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Stage& stage) : Collider(stage) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Rect Bounds() const override { return GetNode().LocalToWorld().Bounds(Rect::FromCenter(Center(), _size)); }
    bool Contains(Vec2 worldPoint) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 _size{1, 1};
};

}  // namespace tuckaway
