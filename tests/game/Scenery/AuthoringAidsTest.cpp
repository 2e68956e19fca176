/*
 * Tests the helpers used to prepare scenes and characters: extracting pictures, storing paths,
 * styling the mannequin, finding unused looks, and the pointer and caption. Each test builds a
 * small node tree from YAML or a template, calls the component or feeds it input, and reads the
 * result from the nodes. Where a component works in its frame update, the test has to step or run
 * the scene before it looks.
 */
#include "engine/input/PointerRouter.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Text.h"
#include "game/Scenery/CharacterStylization/CharacterJoints.h"
#include "game/Scenery/CharacterStylization/CharacterStyleAsset.h"
#include "game/Scenery/CharacterStylization/CharacterStylizer.h"
#include "game/Scenery/CharacterStylization/IntroDialog.h"
#include "game/Scenery/CharacterStylization/SplineShapeFinder.h"
#include "game/Scenery/CharacterStylization/SpritesFinder.h"
#include "game/Scenery/EnvironmentItems/ConstructorElementExtractor.h"
#include "game/Scenery/EnvironmentItems/PathHolder.h"
#include "game/Scenery/SceneryTest.h"

namespace tuckaway {

using testing::ElementsAre;
using AuthoringAidsTest = SceneryTest;

TEST_F(AuthoringAidsTest, PicturesAreExtractedInSortingOrderAndTheirElementsGo)
{
    // The anchor gives each element the same settings, and the name P is looked up within each
    // element's own children.
    const Node& root = Make(R"(
ConstructorElementExtractor: {parent: Out, containers: [In]}
children:
  - {name: Out}
  - name: In
    children:
      - {ConstructorElement: &element {spriteRenderer: P}, SortingGroup: {order: 5}, children: [{name: P, sprite: props/shared/oak}]}
      - {ConstructorElement: *element, SortingGroup: {order: 1}, children: [{name: P, sprite: props/shared/pine}]}
      - {ConstructorElement: *element, SortingGroup: {order: 1}, children: [{name: P, sprite: props/shared/bush}]}
      - {name: Other})");
    root.Get<ConstructorElementExtractor>().ExtractAll();
    // The three elements are gone from their container, and the plain node Other stays.
    EXPECT_EQ(root.Find("In")->Children().size(), 1u);
    Step();
    std::vector<std::string> names;
    for (const Node* picture : root.Find("Out")->Children()) {
        names.push_back(picture->Name());
        EXPECT_TRUE(picture->Get<SortingGroup>().SortsAtRoot());
    }
    // Order 1 comes before order 5, and the two elements with equal order keep their places as
    // siblings. The pictures are named after their sprites.
    EXPECT_THAT(names, ElementsAre("props/shared/pine", "props/shared/bush", "props/shared/oak"));
}

TEST_F(AuthoringAidsTest, ASavedPathFollowsItsMovedParent)
{
    const Node& root =
        Make("{at: [1, 1], path: [[2, 0]], PathHolder: {parent: Anchor, path: .}, children: [{name: Anchor}]}");
    // Saving has to come before the move, since it stores the point relative to the anchor. The
    // point (2, 0) under a root at (1, 1) is (3, 1), which is (2, 0) from the anchor. The anchor
    // then moves to (1, 6), so the rebuilt point is (3, 6).
    root.Get<PathHolder>().SaveWaypoints();
    root.Find("Anchor")->SetLocalPosition({0, 5});
    root.Get<PathHolder>().RebuildPath();
    EXPECT_THAT(root.Get<TweenPath>().Waypoints(), ElementsAre(Vec2{3, 6}));
}

TEST_F(AuthoringAidsTest, TheMannequinCanBePaintedDressedAndStripped)
{
    const Node& mannequin = Make("template: scenery/prototypes/mannequin");
    const auto style = FromValue<CharacterStyleAsset>(LoadYaml(BakedContent() / "configs/character-style.yaml"),
                                                      {.services = &engine.Services()});
    const auto& face = mannequin.Find("Face")->Get<SpriteRenderer>();

    mannequin.Get<CharacterJoints>().PaintSkin(Color::FromRgb(0xf0b489));
    EXPECT_EQ(mannequin.Find("HandBack")->Get<Renderer>().GetColor(), Color::FromRgb(0xf0b489));
    // The face has a renderer of its own, which skin paint must leave at the default colour.
    EXPECT_EQ(face.GetColor(), Color());

    // The first item drives the Face renderer, so the reference taken above shows each change of
    // sprite.
    CharacterStyleItem& item = mannequin.Get<CharacterStylizer>().Items().front();
    item.SetRandomFrom(style.faces);
    EXPECT_THAT(style.faces, testing::Contains(face.GetSprite()));
    item.ResetItem();
    // Resetting clears the sprite and doesn't bring the original back; the item still remembers
    // which one that was.
    EXPECT_FALSE(face.GetSprite());
    EXPECT_EQ(item.originalItem.Name(), "people/heads/face-smile");

    mannequin.Get<CharacterJoints>().DrawJoints();
    const auto isMarker = [](const SpriteRenderer* part) { return part->GetSprite().Name() == "people/body/joint"; };
    EXPECT_EQ(std::ranges::count_if(mannequin.GetAllInChildren<SpriteRenderer>(), isMarker), 19);
}

TEST_F(AuthoringAidsTest, FindersTellUsedLooksFromUnusedOnes)
{
    // The sprite finder has no setting for inactive nodes, so the hidden pine counts as unused.
    // The shape finder includes them, so the hidden blue ellipse counts as used and red is left
    // over.
    const Node& root = Make(R"(
SpritesFinder: {_spritesToLookFor: [props/shared/oak, props/shared/pine]}
SplineShapeFinder: {_spritesToLookFor: ["#0000ff", "#ff0000"], _includeInactive: true}
children:
  - {sprite: props/shared/oak, copies: 2}
  - {sprite: props/shared/pine, active: false}
  - {ShapeRenderer: {ellipse: [1, 1], fill: "#0000ff"}, active: false})");
    auto& sprites = root.Get<SpritesFinder>();
    sprites.FindSprites();
    ASSERT_EQ(sprites.UsedSprites().size(), 1u);
    // The two copies of the oak share one entry with two users.
    EXPECT_EQ(sprites.UsedSprites()[0].users.size(), 2u);
    EXPECT_EQ(sprites.UnusedSprites().at(0).Name(), "props/shared/pine");

    auto& shapes = root.Get<SplineShapeFinder>();
    shapes.FindSprites();
    EXPECT_THAT(shapes.UnusedSprites(), ElementsAre(Color::FromRgb(0xff0000)));
}

TEST_F(AuthoringAidsTest, ThePointerMirrorsOnTheRightHalfButNotDuringADrag)
{
    Make("Camera: {}");
    const Node& pointer = Make("template: scenery/prototypes/pointer");
    auto& mouse = Get<PointerRouter>();
    // The press begins on the left half and the drag ends on the right. The pointer follows but
    // keeps its scale of 1 while the button is down.
    mouse.Press(PointerRouter::LeftMouseId, {100, 500});
    mouse.MoveMouse({900, 500});
    Run(0.2);
    EXPECT_GT(pointer.Position().x, 0);
    EXPECT_EQ(pointer.Scale().x, 1);
    EXPECT_EQ(StateOf(pointer), "Tap");

    mouse.Release(PointerRouter::LeftMouseId, {900, 500});
    Run(0.2);
    // After the release at the same spot the pointer may mirror, so its scale turns to -1.
    EXPECT_EQ(pointer.Scale().x, -1);
    EXPECT_EQ(StateOf(pointer), "Release");
}

TEST_F(AuthoringAidsTest, TheCaptionStartsEmptyAndGrowsByLines)
{
    const Node& box = Make("{Canvas: {}, children: [{Text: {}, IntroDialog: {_text: .}}]}");
    auto& text = *box.GetInChildren<Text>();
    text.SetText("Left over");
    // This frame clears the text left in the box, so it has to run before the first line is added.
    Step();
    for (const char* line : {" ", "A", "B"}) {
        box.GetInChildren<IntroDialog>()->UpdateDialog(line);
    }
    // The blank first line leaves no trace, and a line break stands only between A and B.
    EXPECT_EQ(text.GetText(), "A\nB");
}

}  // namespace tuckaway
