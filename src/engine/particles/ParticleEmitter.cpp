/*
 * Emits, moves and draws particles for a node whose owner calls `Simulate` once a frame and
 * `DrawParticles` to show them. `Simulate` ages what exists, removes what has ended, and only then
 * adds the new ones that `CountDue` asks for, so a particle is first drawn at age 0. With `_trail`
 * particles live in world space and stay behind when the node moves; without it they live in the
 * node's space and move along with it. The target, the birth matrix and the drawing matrix must
 * all follow that same choice.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Authoring.h"

#include <limits>

namespace tuckaway {
namespace {

void DescribeCurve(Fields& fields, std::string_view name, Curve& curve)
{
    std::vector<float> values;
    fields.Optional(name, values);
    // A list that is missing or empty leaves the curve as it was.
    if (!values.empty()) {
        curve = Curve::Through(values);
    }
}

}  // namespace

void ParticleEmitter::Play()
{
    // With a generator of its own, how many particles there are changes no other draw of the game.
    _generator = Generator(static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    _emitting = true;
    _time = 0;
    _emitted = 0;
    // Otherwise a trail would stretch from where the node was in the last run to where it is now.
    _lastOrigin.reset();
}

void ParticleEmitter::Clear()
{
    Stop();
    _particles.clear();
}

void ParticleEmitter::DescribeEmitter(Fields& fields)
{
    fields("sprites", _sprites);
    fields.Optional("colors", _colors);
    fields.Optional("duration", _duration);
    fields.Optional("loop", _loop);
    fields.Optional("autoPlay", _autoPlay);
    fields.Optional("burst", _burst);
    fields.Optional("count", _count);
    fields.Optional("rate", _rate);
    fields.Optional("shape", _shape);
    fields.Optional("radius", _radius);
    fields.Optional("box", _box);
    fields.Optional("onSurface", _onSurface);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread);
    fields.Optional("lifetime", _lifetime);
    fields.Optional("speed", _speed);
    fields.Optional("size", _size);
    fields.Optional("rotation", _rotation);
    fields.Optional("spin", _spin);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("trail", _trail);
    fields.Optional("attractor", _attractor);
    DescribeCurve(fields, "sizeOverLife", _sizeOverLife);
    DescribeCurve(fields, "alphaOverLife", _alphaOverLife);
    // `MakeParticle` picks from both lists, so neither may be empty. Colors can be left out, as
    // the list starts with one entry.
    if (_sprites.empty() || _colors.empty()) {
        fields.Fail(_sprites.empty() ? "sprites" : "colors", "must not be empty");
    }
}

void ParticleEmitter::Simulate(const Node& node, float deltaTime)
{
    if (!IsPlaying()) {
        return;
    }
    const Matrix toWorld = node.LocalToWorld();
    // The target is brought into the space that the particles live in.
    const Vec2 target = !_attractor ? Vec2{}
                        : _trail    ? _attractor->Position()
                                    : toWorld.Inverse().Point(_attractor->Position());
    // Exponential, so that the loss does not depend on the frame rate: with a drag of 2, one step
    // of 0.5 s keeps exp(-1), about 37%, and so do two steps of 0.25 s.
    const float slowing = std::exp(-_drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity = (particle.velocity + _gravity * particle.scale * deltaTime) * slowing;
        particle.free += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        const float share = Clamp01(particle.age / particle.lifetime);
        // The cube makes the pull start gently: at half its life a particle is an eighth of the
        // way from its free path to the target, and at the end exactly on it.
        particle.position = _attractor ? Lerp(particle.free, target, share * share * share) : particle.free;
    }
    const auto ended =
        std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const int due = CountDue(deltaTime);
    for (int i = 1; i <= due; ++i) {
        Matrix toSpace;
        if (_trail) {
            // Spread over the way since the last frame, so that a fast trail has no gaps.
            toSpace = toWorld;
            // With 4 due, they start at 1/4, 2/4, 3/4 and all of the way. In the first frame after
            // `Play` there is no last origin, and all start at the present one.
            toSpace.origin = Lerp(_lastOrigin.value_or(toWorld.origin), toWorld.origin,
                                  static_cast<float>(i) / static_cast<float>(due));
        }
        _particles.push_back(MakeParticle(toSpace));
    }
    _lastOrigin = toWorld.origin;

    // Raised last, when the list is no longer being walked, so a listener may call `Play` or
    // `Clear`.
    for (std::size_t i = 0; _attractor && i < ended; ++i) {
        ParticleArrived.Raise();
    }
}

void ParticleEmitter::DrawParticles(DrawList& list, const Matrix& toWorld, const Matrix& worldToScreen, float artUnit,
                                    Color tint) const
{
    const Matrix toScreen = _trail ? worldToScreen : worldToScreen * toWorld;
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        // `scale` makes up for the node's scale, which the matrix of a trail does not contain.
        const float size = particle.size * particle.scale * _sizeOverLife.At(share) * artUnit;
        list.Add(particle.sprite, toScreen * Matrix::From(particle.position, particle.rotation, {size, size}),
                 particle.sprite.Bounds(), {particle.color * tint * Color{}.WithAlpha(_alphaOverLife.At(share))});
    }
}

int ParticleEmitter::CountDue(float deltaTime)
{
    if (!_emitting) {
        return 0;
    }
    _time += deltaTime;
    const bool over = _time >= _duration;
    const float steady = static_cast<float>(_count) + _rate * _duration;
    // Counts what should have come since the start, not per frame, so fractions are not lost. With
    // a burst of 3, a count of 10, a rate of 5 and a duration of 2, `steady` is 20; after 0.5 s
    // the total is 3 + 5. Once over, nothing is divided by the duration, which may be 0.
    const int total = _burst + static_cast<int>(std::ceil(over ? steady : steady * _time / _duration));
    // Never below 0, even if a setter has lowered the burst or count midway.
    const int due = std::max(total - _emitted, 0);
    _emitted += due;
    if (over) {
        _emitting = _loop;
        // A loop keeps the time left over, 0.2 s if a cycle of 1 s ended at 1.2, but at most one
        // cycle, so a long pause is not made up for in full.
        _time = std::min(_time - _duration, _duration);
        _emitted = 0;
    }
    return due;
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(const Matrix& toSpace)
{
    const Vec2 outward = Vec2{1, 0}.Rotated(Draw({0, 360}));
    // The square root spreads particles evenly over the disc; without it they would crowd at the
    // centre. The box is centred on the node.
    const Vec2 start = _shape == EmitterShape::Box ? _box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})}
                                                   : outward * _radius * (_onSurface ? 1 : std::sqrt(Draw({0, 1})));
    const Vec2 heading =
        _shape == EmitterShape::Circle ? outward : Vec2{1, 0}.Rotated(_direction + Draw({-_spread, _spread}));
    const auto pick = [this](const auto& list) {
        return list[static_cast<std::size_t>(_generator.Range(0, static_cast<int>(list.size())))];
    };
    return {.free = toSpace.Point(start),
            .position = toSpace.Point(start),
            .velocity = toSpace.Direction(heading * Draw(_speed)),
            .lifetime = std::max(Draw(_lifetime), std::numeric_limits<float>::min()),
            .scale = toSpace.yAxis.Length(),
            .size = Draw(_size),
            .rotation = Draw(_rotation),
            .spin = Draw(_spin),
            .sprite = pick(_sprites),
            .color = pick(_colors)};
}

}  // namespace tuckaway
