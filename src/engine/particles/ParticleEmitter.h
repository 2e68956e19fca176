#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace tuckaway {

class DrawList;

/// Where particles start and which way they go: from a disc outward, from a disc within `spread` of `direction`, or
/// likewise from anywhere in a box.
TUCKAWAY_ENUM(EmitterShape, Circle, Directional, Box);

/// What `ParticleSystem`, in the world, and `ParticleImage`, on the screen, have in common. Lengths are in the units of
/// its node. A range is a `Vec2` of least and most, from which each particle draws.
class ParticleEmitter {
public:
    /// Starts emitting from the beginning. Particles that are under way go on.
    void Play();
    /// Emits no more, and lets those under way finish.
    void Stop() { _emitting = false; }
    /// Stops and removes every particle.
    void Clear();
    /// Until the last particle has gone.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetLifetime(float least, float most) { _lifetime = {least, most}; }
    void SetLifetime(float seconds) { SetLifetime(seconds, seconds); }
    /// How many come at once at the start.
    void SetBurst(int count) { _burst = count; }
    /// How many come, evenly, over the duration.
    void SetCount(int count) { _count = count; }
    void SetShape(EmitterShape shape) { _shape = shape; }
    void SetRadius(float radius) { _radius = radius; }
    void SetEmitOnSurface(bool onSurface) { _onSurface = onSurface; }
    /// Each particle is drawn to the node, and is there at the end of its life.
    void SetAttractor(Ref<Node> attractor) { _attractor = std::move(attractor); }

    /// A particle reached the attractor.
    Event<> ParticleArrived;

protected:
    ParticleEmitter() = default;
    ~ParticleEmitter() = default;

    void DescribeEmitter(Fields& fields);
    bool PlaysWhenEnabled() const { return _autoPlay; }
    void Simulate(const Node& node, float deltaTime);
    /// `artUnit` is the length of one art unit.
    void DrawParticles(DrawList& list, const Matrix& toWorld, const Matrix& worldToScreen, float artUnit,
                       Color tint) const;

private:
    struct Particle {
        /// Where it would be with no attractor.
        Vec2 free;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        /// Of the node at the particle's birth, when it leaves the node's space.
        float scale = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
        Sprite sprite;
        Color color;
    };

    int CountDue(float deltaTime);
    Particle MakeParticle(const Matrix& toSpace);
    float Draw(Vec2 range) { return _generator.Range(range.x, range.y); }

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors{Color{}};
    float _duration = 1;
    bool _loop = false;
    bool _autoPlay = false;
    int _burst = 0;
    int _count = 0;
    float _rate = 0;
    EmitterShape _shape = EmitterShape::Circle;
    float _radius = 0;
    Vec2 _box;
    bool _onSurface = false;
    float _direction = 90;
    float _spread = 30;
    Vec2 _lifetime{1, 1};
    Vec2 _speed;
    Vec2 _size{1, 1};
    Vec2 _rotation;
    Vec2 _spin;
    Vec2 _gravity;
    float _drag = 0;
    bool _trail = false;
    Curve _sizeOverLife = Curve::Through({1});
    Curve _alphaOverLife = Curve::Through({1, 1, 1, 0});
    Ref<Node> _attractor;

    Generator _generator{0};
    bool _emitting = false;
    float _time = 0;
    int _emitted = 0;
    std::optional<Vec2> _lastOrigin;
    std::vector<Particle> _particles;
};

}  // namespace tuckaway
