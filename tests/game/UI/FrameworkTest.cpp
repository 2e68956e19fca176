/*
 * Checks parts of the UI framework where calls overlap or repeat: a popup shown and hidden in
 * mid-animation, two views registered under one type, and a loading curtain reversed while it
 * moves. In the animated cases the last call decides the final state. Time moves only through Run,
 * so the length of each run decides whether a call interrupts an animation or follows a finished
 * one.
 */
#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Framework/AnimatablePopupUnroller.h"
#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/Loading/InGameLoadScreen.h"
#include "support/EngineTest.h"

namespace tuckaway {
namespace {

class PlainPopup final : public PopupPanel {
    using PopupPanel::PopupPanel;
};

TUCKAWAY_COMPONENT(PlainPopup);

class FrameworkTest : public EngineTest {
protected:
    PopupPanel& MakePopup()
    {
        // The animation is bound before the node is made, so that it is there for the popup marked
        // as animatable.
        engine.Services().Bind<AnimatablePopupUnroller>().As<IPopupAnimatable>();
        return Make("{Canvas: {enabled: false}, PlainPopup: {_animatable: true}}").Get<PopupPanel>();
    }
};

TEST_F(FrameworkTest, APopupEndsUpAsItWasLastAskedToBe)
{
    PopupPanel& popup = MakePopup();
    popup.Show();
    popup.Hide();
    Run(1);
    EXPECT_FALSE(popup.IsActive());

    popup.Show();
    Run(1);
    popup.Hide();
    Run(0.1);
    EXPECT_TRUE(popup.IsActive()) << "it is seen while it rolls up";
    popup.Hide();
    popup.Show();
    Run(1);
    EXPECT_TRUE(popup.IsActive());
    // A roll-up that was cut short must not leave the popup shrunk.
    EXPECT_EQ(popup.GetNode().LocalScale(), (Vec2{1, 1}));

    popup.Hide();
    Run(0.3);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(FrameworkTest, TheFirstViewOfATypeStaysRegistered)
{
    const Log::Capture log;
    UiService views;
    int first = 1;
    int second = 2;
    views.Register(first);
    views.Register(second);
    EXPECT_EQ(views.Get<int>(), 1);
    EXPECT_THAT(log.errors, testing::ElementsAre("UIService ERROR ::: int IS ALREADY"));
    EXPECT_THROW(views.Get<float>(), std::out_of_range);
}

TEST_F(FrameworkTest, CloudsThatCloseWhileOpeningStayClosed)
{
    auto& curtain =
        *Make("{template: screens/loading-popup, remove: [LoadingPopup]}").GetInChildren<InGameLoadScreen>();
    // Both tasks are kept to show that the interrupted one also finishes instead of waiting
    // forever.
    const Task<> opening = curtain.HideScreenAsync();
    Run(0.4);
    const Task<> closing = curtain.ShowScreenAsync();
    Run(3);
    EXPECT_FALSE(opening.IsRunning());
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_TRUE(curtain.IsActive());

    curtain.HideScreenAsync();
    Run(3);
    EXPECT_FALSE(curtain.IsActive());
}

}  // namespace
}  // namespace tuckaway
