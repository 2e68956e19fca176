/*
 * Runs particle emitters and judges them by their count, by arrivals at an attractor, and by where
 * their pixels lie in a captured frame. Most values are picked so that the outcome can be worked
 * out from rate, lifetime and position, whatever direction the particles take.
 */
#include "engine/particles/ParticleImage.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace tuckaway {
namespace {

class ParticlesTest : public EngineTest, public Object {
protected:
    /// The box round everything that is not the background, in screen units.
    Rect Ink()
    {
        const Bitmap shot = engine.Capture();
        std::optional<Rect> ink;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) != shot.At(0, 0)) {
                    const Vec2 point = engine.GetScreen().FromWindow({static_cast<float>(x), static_cast<float>(y)});
                    ink = ink.value_or(Rect{point, point}).Including(point);
                }
            }
        }
        return ink.value();
    }
};

TEST_F(ParticlesTest, EveryParticleOfABurstReachesTheAttractorHoweverLongTheFrames)
{
    Node& screen = Make(R"(
        Canvas: {}
        children:
          - {name: Counter, at: [300, 700]}
          - ParticleImage: {sprites: [items/farmer/corn], size: 0.2, duration: 0.3, speed: [100, 400], lifetime: [0.5, 0.7],
                            attractor: Counter, alphaOverLife: [1]})");
    ParticleImage& emitter = *screen.GetInChildren<ParticleImage>();
    int arrived = 0;
    emitter.ParticleArrived.Subscribe(this, [&] { ++arrived; });
    emitter.SetCount(25);
    // The same burst in fine and in very coarse frames: a particle whose life ends within a long
    // frame must still be reported as arrived.
    for (const double frame : {0.01, 1.0}) {
        arrived = 0;
        for (emitter.Play(); emitter.IsPlaying(); engine.Step()) {
            time.Advance(frame);
        }
        EXPECT_EQ(arrived, 25) << frame;
    }

    // Only a burst with one fixed lifetime is left. The capture falls at the very end of it, when
    // the particles must be close to Counter; the constant alpha keeps them visible until then.
    emitter.SetCount(0);
    emitter.SetBurst(5);
    emitter.SetLifetime(2.01f);
    emitter.Play();
    Run(2.02);
    EXPECT_LT(Distance(Ink().Center(), screen.Find("Counter")->Position()), 30);
}

TEST_F(ParticlesTest, StopLetsParticlesFinishAndDeactivatingRemovesThem)
{
    auto& smoke =
        Make("ParticleSystem: {sprites: [items/farmer/corn], autoPlay: true, loop: true, rate: 10, lifetime: 2}")
            .Get<ParticleSystem>();
    Run(5);
    // Ten a second that live for 2 s make 20. A second after Stop the older half has gone and the
    // emitter still counts as playing.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    smoke.Stop();
    Run(1);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    smoke.GetNode().SetActive(false);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticlesTest, OnlyATrailStaysBehind)
{
    Make("Camera: {}");
    for (const bool trail : {false, true}) {
        Node& node = Make(fmt::format(
            "ParticleSystem: {{sprites: [items/farmer/corn], autoPlay: true, burst: 1, trail: {}}}", trail));
        Step();
        node.SetPosition({3, 0});
        Step();
        // The node has moved 3 units, which is 360 on the screen: a particle without a trail goes
        // along from 540 to 900, one with a trail stays.
        EXPECT_NEAR(Ink().Center().x, trail ? 540 : 900, 20);
        // Otherwise this particle would still be in the picture of the next round.
        node.SetActive(false);
    }
}

}  // namespace
}  // namespace tuckaway
