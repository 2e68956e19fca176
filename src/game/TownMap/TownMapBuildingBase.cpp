/*
 * Swaps the looks of a building and keeps the roof node at the top of the one shown.
 * ShowInitialStage starts afresh, while ChangeStage can play the upgrade effect around the swap
 * and then calls OnStageChanged, where subclasses react. Both go through UpdateStage, which tracks
 * the shown look in _currentEnv.
 */
#include "game/TownMap/TownMapBuildingBase.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/TownMap/CoveringClouds.h"
#include "game/TownMap/TownMapBuildingEnviroment.h"

namespace tuckaway {
namespace {

constexpr Vec2 SquashedScale{1.08f, 0.6f};

}  // namespace

void TownMapBuildingBase::Describe(Fields& fields)
{
    fields("_enviroments", _enviroments);
    fields("_nameId", _nameId);
    fields("_upgradeParticleSystem", _upgradeParticleSystem);
    fields("_roof", _roof);
    fields("_clouds", _clouds);
}

Task<> TownMapBuildingBase::UpdateStage(int stadyId)
{
    if (_currentEnv) {
        if (_currentEnv->Id() == stadyId) {
            co_return;
        }
        _currentEnv->Hide();
        _currentEnv->Clear();
        _currentEnv = nullptr;
    }

    const auto look = std::ranges::find(_enviroments, stadyId, [](auto& each) { return each->Id(); });
    if (look != _enviroments.end()) {
        _currentEnv = *look;
        if (const Sprite sprite = _currentEnv->StageAssetReference()) {
            _currentEnv->SetSprite(sprite);
        }
        _currentEnv->Show();
        // Read after the sprite is set, since Top depends on the bounds of the picture.
        _roof->SetPosition(_currentEnv->Top());
    }
}

Task<> TownMapBuildingBase::ShowInitialStage(int stadyId)
{
    for (const auto& look : _enviroments) {
        look->Hide();
    }
    // With the old look forgotten, UpdateStage can't return early for the same id and leave hidden
    // what the loop has just hidden.
    _currentEnv = nullptr;
    return UpdateStage(stadyId);
}

Task<> TownMapBuildingBase::ChangeStage(int stadyId, bool anim, float changeAt)
{
    const float duration = _upgradeParticleSystem->Duration();
    if (anim) {
        for (ParticleSystem* particles : _upgradeParticleSystem->GetNode().GetAllInChildren<ParticleSystem>()) {
            particles->Play();
        }
        co_await Delay(changeAt * duration);
    }
    co_await UpdateStage(stadyId);
    OnStageChanged();
    if (anim) {
        // With changeAt 0.5 and an effect of length 2, the swap comes after 1, and the squashed
        // look springs back during the first 0.5 of the 1 that is left.
        const float rest = (1 - changeAt) * duration;
        if (_currentEnv) {
            _currentEnv->GetNode().SetLocalScale(SquashedScale);
            TweenScale(_currentEnv->GetNode(), 1, rest / 2).SetEase(Ease::OutBack);
        }
        co_await Delay(rest);
    }
}

}  // namespace tuckaway
