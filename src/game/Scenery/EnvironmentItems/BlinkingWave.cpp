/*
 * Runs an endless fade on each wave, with no `Update`: the end of `FadeIn` starts `FadeOut`, and
 * the end of that swaps the sprite and starts `FadeIn` again. `OnDestroyed` breaks the cycle by
 * killing the tweens.
 */
#include "game/Scenery/EnvironmentItems/BlinkingWave.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void BlinkingWave::Describe(Fields& fields)
{
    fields("waves", _waves);
    fields("waveSprites", _waveSprites);
    fields("minAlpha", _minAlpha);
    fields("maxAlpha", _maxAlpha);
    fields("duration", _duration);
}

void BlinkingWave::OnFirstFrame()
{
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        // Waves 0 and 2 start faint and brighten while 1 and 3 start bright and fade, so
        // neighbours stay in opposite phases.
        const bool fadesIn = i % 2 == 0;
        _waves[i]->SetColor(Color().WithAlpha(fadesIn ? _minAlpha : _maxAlpha));
        fadesIn ? FadeIn(*_waves[i]) : FadeOut(*_waves[i]);
    }
}

void BlinkingWave::OnDestroyed()
{
    for (const Ref<SpriteRenderer>& wave : _waves) {
        // A wave may be gone before this component is.
        if (wave) {
            KillTweens(*wave);
        }
    }
}

void BlinkingWave::FadeIn(SpriteRenderer& wave)
{
    TweenFade(wave, _maxAlpha, _duration).SetEase(Ease::InOutSine).OnComplete(this, [this, &wave] { FadeOut(wave); });
}

void BlinkingWave::FadeOut(SpriteRenderer& wave)
{
    TweenFade(wave, _minAlpha, _duration).SetEase(Ease::InOutSine).OnComplete(this, [this, &wave] {
        ChangeSprite(wave);
        FadeIn(wave);
    });
}

void BlinkingWave::ChangeSprite(SpriteRenderer& wave)
{
    wave.SetSprite(Random::Element(_waveSprites));
    // Comparing with a coin toss toggles the flip on heads and keeps it on tails.
    wave.SetFlipX(wave.FlipX() != TossCoin());
    wave.SetFlipY(wave.FlipY() != TossCoin());
}

TUCKAWAY_COMPONENT(BlinkingWave);

}  // namespace tuckaway
