/*
 * Records the template's collider radius and node scale on creation, applies a setup and picks a
 * look on each Init, and brings the recorded scale back in ResetItem for the next use. Collect
 * raises OnCollect only while the node is active. Kinds vary the look by overriding ChooseLook.
 */
#include "game/Collectables/CollectableItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableItem::Init(const ItemSetup& setup)
{
    _itemId = setup.itemId;
    ResizeCollider(setup.cameraScale);
    ChooseLook(setup);
    // Read after ChooseLook, since a kind may mirror its node there and the mirrored scale is the
    // one to keep.
    _defaultScale = GetNode().LocalScale();
}

// Works from the recorded radius, not the current one, so repeated calls do not add up: with a
// default of 0.4, a scale of 0.5 gives 0.6 and a scale of 1 gives 0.8. An inactive node keeps its
// radius.
void CollectableItem::ResizeCollider(float scaleCoeff)
{
    if (GetNode().IsActive()) {
        _collider->SetRadius((scaleCoeff + 1) * _defaultRadius);
    }
}

void CollectableItem::Collect()
{
    if (GetNode().IsActive()) {
        OnCollect.Raise();
    }
}

void CollectableItem::EnableCollider(bool enable)
{
    _collider->GetNode().SetActive(enable);
}

void CollectableItem::SetSprite(Sprite sprite)
{
    _spriteRenderer->SetSprite(sprite);
}

void CollectableItem::ResetItem()
{
    ResizeCollider(1);
    // MaybeMirror flips whatever scale it finds, so a mirrored scale must not carry over to the
    // next use.
    GetNode().SetLocalScale(_clearScale);
    GetNode().SetLocalRotation(0);
}

void CollectableItem::Describe(Fields& fields)
{
    fields.Optional("_spriteRenderer", _spriteRenderer);
    // Every template has the two from items/parts/tap-target, so none needs to name them.
    _collider = GetNode().GetInChildren<CircleCollider>(true);
    _targetPoint = GetNode().Find("Target");
    fields.Optional("_collider", _collider);
    fields.Optional("_targetPoint", _targetPoint);
    if (!_collider) {
        fields.Fail("_collider", "is missing");
    }
}

void CollectableItem::OnCreated()
{
    // Needs the collider that Describe looked up.
    _defaultRadius = _collider->Radius();
    _clearScale = GetNode().LocalScale();
    if (Animator* animator = GetNode().TryGet<Animator>()) {
        animator->MarkReached.Subscribe(this, &CollectableItem::OnMark);
    }
}

void CollectableItem::ChooseLook(const ItemSetup& setup)
{
    _spriteRenderer->SetSortingOrder(setup.sortingOrder);
    SetSprite(setup.charactersConfig.GetCharacterItemIcon(setup.characterId, setup.itemId));
}

void CollectableItem::MaybeMirror(Node& node)
{
    if (Random::Chance(0.5f)) {
        node.SetLocalScale(Utils::FlipX(node.LocalScale()));
    }
}

void CollectableItem::ShowAnyFlipped(SpriteRenderer& renderer, const std::vector<Sprite>& sprites)
{
    renderer.SetSprite(Utils::GetRandomItemFrom(sprites));
    renderer.SetFlipX(Random::Chance(0.5f));
}

}  // namespace tuckaway
