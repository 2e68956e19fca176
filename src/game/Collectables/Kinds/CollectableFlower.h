#pragma once

#include "engine/render/Gradient.h"
#include "game/Collectables/Kinds/TimedItem.h"

namespace tuckaway {

/// Built from petals, so that no two are alike. The first half of the petal gradient is warm and the second cold:
/// the centre takes one and the petals the other.
class CollectableFlower final : public TimedItem {
public:
    void CreateFlower();
    void ResetItem() override;

    static void Rotation(Node& t, float angle) { t.SetRotation(angle); }
    static Color GetGradientColor(const Gradient& from, float min, float max);

    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup&) override { CreateFlower(); }
    void OnMark(const std::string& name, float argument) override;
    void CreateStem();
    void CreatePetals();
    Color PetalColor(bool warm) const;

    Ref<Node> root;
    Ref<Node> petalRoot;
    Ref<SpriteRenderer> petalCenter;
    Ref<SpriteRenderer> stem;
    std::vector<Ref<SpriteRenderer>> petals;
    std::vector<Ref<SpriteRenderer>> stemLeaves;
    std::vector<Sprite> petalSprites;
    std::array<int, 2> petalCountRange{4, 8};
    Gradient stemGradient;
    Gradient petalGradient;
    bool colorizeIndividually = false;
    const Vec2 _wormColorRange{0, 0.5f};
    const Vec2 _coldColorRange{0.5f, 1};
    const Vec2 _fullColorRange{0, 1};
};

}  // namespace tuckaway
