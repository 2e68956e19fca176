#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class Image;
class Text;
class XpExplainer;

/// The player's level, in a ring that fills towards the next. A press asks for the explainer.
class HudXpCounter final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateCounter(int level, float xpProgress);
    /// What flying particles aim at.
    Node& RootTransform() const { return *_point; }

    XpExplainer& GetXpExplainer() const { return *_xpExplainer; }
    void ShowExplainer() { ShowExplainerAsync(); }
    void HideExplainer() { HideExplainerAsync(); }
    Task<> ShowExplainerAsync();
    Task<> HideExplainerAsync();

    Event<> NeedShowExplainer;

private:
    void OnCreated() override;

    Ref<Text> _levelTxt;
    /// Covers the part of the ring that is still to be earned.
    Ref<Image> _fillImage;
    Ref<Node> _point;
    Ref<Button> _button;
    Ref<XpExplainer> _xpExplainer;
};

}  // namespace tuckaway
