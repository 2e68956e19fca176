/*
 * Builds scenes and templates from YAML and checks the order of lifecycle steps, references
 * between nodes, overrides, scattering, error messages and pooling. `Probe` writes each lifecycle
 * callback into a `Diary`, which the fixture binds as a service and `Probe` and `Watcher` receive
 * through their constructors. `Steps` hands over the text and empties it, so an expected string
 * covers just what happened since the previous call. The two installers add what a scene gets
 * beyond its nodes: a disposable `Watcher` and included templates.
 */
#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Pool.h"
#include "support/RuntimeTest.h"

namespace tuckaway {
namespace {

struct Diary {
    // `std::exchange` leaves the text empty, so steps already checked do not turn up in the next
    // comparison.
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

// Records its lifecycle as `name:step ` entries. `size` is a required field and `peer` an optional
// one, and the tests of bad content rely on that difference.
class Probe final : public Component {
public:
    explicit Probe(Diary& diary) : _diary(diary) {}

    void Describe(Fields& fields) override
    {
        fields("size", size);
        fields.Optional("peer", peer);
    }

    int size = 0;
    Ref<Probe> peer;

private:
    void Note(const std::string& step) { _diary.text += GetNode().Name() + ":" + step + " "; }
    // Reads the peer's size at creation, which shows whether the peer was already filled: A with a
    // peer of size 2 writes `A:created2`.
    void OnCreated() override { Note(peer ? "created" + std::to_string(peer->size) : "created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override { Note("update"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Diary& _diary;
};

// Reads its probe while being disposed, so the container has to dispose it before that probe is
// destroyed.
struct Watcher : IDisposable {
    Watcher(Probe& probe, Diary& diary) : probe(probe), diary(diary) {}
    void Dispose() override { diary.text += "disposed" + std::to_string(probe.size) + " "; }

    Probe& probe;
    Diary& diary;
};

class ProbeInstaller final : public Installer {
    void InstallBindings(Container& container) override
    {
        container.Bind<Watcher>();
        // The probe bound is not that of the installer's own node. In the first test the installer
        // sits on B, of size 2, yet the watcher writes `disposed1`, the size of A.
        BindComponent<Probe>(container);
    }
};

class IncludingInstaller final : public Installer {
    void Describe(Fields& fields) override { fields("include", _include); }
    void InstallBindings(Container&) override
    {
        for (const Template& which : _include) {
            Include(which);
        }
    }

    std::vector<Template> _include;
};

TUCKAWAY_COMPONENT(Probe);
// Lets `probe: 2` stand for `Probe: {size: 2}`.
TUCKAWAY_SHORTHAND(probe, Probe, "size");
TUCKAWAY_COMPONENT(ProbeInstaller);
TUCKAWAY_COMPONENT(IncludingInstaller);

class SceneTest : public RuntimeTest {
protected:
    // `Probe` takes the diary in its constructor, so the binding has to be there before a test
    // body builds a node.
    SceneTest() { runtime.Services().Bind<Diary>(); }

    std::string Steps() { return runtime.Services().Get<Diary>().Take(); }
};

TEST_F(SceneTest, ASceneIsFilledBeforeItsStepsAndGoesAtTheEndOfAFrame)
{
    content.Write("scenes/Yard.yaml", R"(
children:
  - {name: A, Probe: {size: 1, peer: B}}
  - {name: B, probe: 2, active: false, ProbeInstaller: }
)");
    // Loading is spread over frames: after one step it is still under way, and after the second
    // the task has ended.
    const Task<> loading = runtime.Scenes().LoadAsync("Yard");
    Step();
    EXPECT_LT(runtime.Scenes().LoadProgress(), 1);
    Step();
    EXPECT_FALSE(loading.IsRunning());
    // B is created but not enabled because it is inactive. A already sees B's size although B
    // comes later in the document.
    EXPECT_EQ(Steps(), "A:created2 B:created A:enabled ");

    const Ref<Node> a = runtime.Scenes().Find("Yard")->Root().Find("A");
    // Unloading waits for the end of the frame, so the reference still holds here and A gets its
    // first frame and an update before it goes.
    runtime.Scenes().Unload("Yard");
    EXPECT_TRUE(a);
    Step();
    // The watcher goes first, while the probes still live. B has no `disabled` entry because it
    // was never enabled.
    EXPECT_EQ(Steps(), "A:first A:update disposed1 A:disabled A:destroyed B:destroyed ");
    EXPECT_FALSE(a);
    // A reference to a destroyed node turns false, and following it throws instead of reaching
    // freed memory.
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, AnIncludedTemplateIsBuiltAsPartOfTheScene)
{
    content.Write("templates/lamp.yaml", "{name: Lamp, Probe: {size: 3, peer: Post}, ProbeInstaller: }");
    content.Write("templates/bulb.yaml", "{name: Bulb, active: false, probe: 4}");
    content.Write("scenes/Yard.yaml", R"(
IncludingInstaller: {include: [lamp, bulb]}
children:
  - {name: Post, Probe: {size: 1, peer: Lamp}}
)");
    const Scene& yard = runtime.Scenes().Load("Yard");
    const auto& children = yard.Root().Children();
    ASSERT_EQ(children.size(), 3);
    // Included templates come after the scene's own children, in the order of the list: Post,
    // Lamp, Bulb.
    EXPECT_EQ(children[1]->Name(), "Lamp");
    EXPECT_FALSE(children[2]->IsActiveInHierarchy());
    // Each names the other, and all are created before any is enabled; the included installer ran too.
    EXPECT_EQ(Steps(), "Post:created3 Lamp:created1 Bulb:created Post:enabled Lamp:enabled ");
    runtime.Scenes().Unload("Yard");
    Step();
    EXPECT_THAT(Steps(), testing::HasSubstr("disposed1"));
}

TEST_F(SceneTest, TransformsAndActivityFollowTheParent)
{
    Node& parent = Make("{at: [10, 0], rotation: 90, scale: 2, children: [{name: C, at: [1, 0], probe: 0}]}");
    Node& child = *parent.Find("C");
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0)
    // to (10, 2).
    EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5);
    parent.SetLocalPosition({});
    parent.SetActive(false);
    // A new parent leaves the child where it stands in the world, so the old parent's scale and
    // rotation pass into its local values. Leaving an inactive parent also enables it again.
    child.SetParent(*parent.Parent());
    EXPECT_LT(Distance(child.LocalPosition(), {0, 2}), 1e-5);
    EXPECT_EQ(child.LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(Steps(), "C:created C:enabled C:disabled C:enabled ");
}

TEST_F(SceneTest, TemplatesTakeOverridesAndRepeat)
{
    content.Write("templates/pair.yaml",
                  "children: [{name: Left, Probe: {size: 1, peer: Right}}, {name: Right, probe: 2}, {name: Spare}]");
    const Node& root = Make(R"(
children:
  - {template: pair, remove: [Spare], with: {Right: {probe: 9}}, at: [0, 1], along: {points: [[0, 0], [4, 0]], step: 2}}
  - {name: Dot, scatter: {area: [0, 0, 9, 9], count: 20, avoid: [[0, 0, 9, 5]]}}
)");
    // Steps of 2 along a line from 0 to 4 give three copies, at x = 0, 2 and 4; with the 20 dots
    // that makes 23.
    ASSERT_EQ(root.Children().size(), 23);
    const Node& last = *root.Children()[2];
    EXPECT_EQ(last.Position(), (Vec2{4, 1}));
    EXPECT_EQ(last.Children().size(), 2);
    // Every copy has a node named Right, and the peer must be the one in the same copy.
    EXPECT_EQ(last.Find("Left")->Get<Probe>().peer, &last.Find("Right")->Get<Probe>());
    EXPECT_EQ(last.Find("Right")->Get<Probe>().size, 9);
    for (const Node* dot : std::span(root.Children()).subspan(3)) {
        // The avoided box fills the area up to y = 5, so dots can land only above it.
        EXPECT_GT(dot->Position().y, 5);
    }
}

TEST_F(SceneTest, AScatterKeepsClearBelowItsBoxesAndRoundNamedNodesWhereverTheyStand)
{
    content.Write("templates/nook.yaml", "children: [{name: Seat, children: [{name: Mark, at: [1, 0]}]}]");
    const Node& root = Make(R"(
children:
  - name: Dot
    scatter: {area: [0, 0, 10, 10], count: 300, avoid: [[3, 6, 7, 8]], below: 2, aside: 1,
              avoidAround: {Mark: [-1, -2, 1, 0.5]}}
  - {template: nook, at: [5, 2], scale: 2, flip: true}
)");
    // The box [3, 6, 7, 8] grows by 2 below and by 1 on either side, giving x from 2 to 8 and y
    // from 4 to 8.
    const Rect stretched{{2, 4}, {8, 8}};
    // Mark stands at x = 5 - 2 * 1 = 3 and y = 2, after the flip and the scale. Its box is laid
    // round that point unscaled, and `below` and `aside` do not widen it.
    const Rect aroundMark{{2, 0}, {4, 2.5f}};
    // Just outside what is kept clear, wherever it was stretched or moved, so that nothing more is.
    const Rect edges[] = {{{2, 3.5f}, {8, 4}},    {{1.5f, 4}, {2, 8}},    {{8, 4}, {8.5f, 8}},
                          {{1.5f, 0}, {2, 2.5f}}, {{4, 0}, {4.5f, 2.5f}}, {{2, 2.5f}, {4, 3}}};
    std::vector<int> onEdges(std::size(edges));
    for (const Node* dot : root.Children()) {
        if (dot->Name() == "Dot") {
            const Vec2 at = dot->Position();
            EXPECT_FALSE(stretched.Contains(at) || aroundMark.Contains(at)) << at.x << ", " << at.y;
            for (std::size_t i = 0; i < std::size(edges); ++i) {
                onEdges[i] += edges[i].Contains(at) ? 1 : 0;
            }
        }
    }
    // Spread evenly, 300 dots over the roughly 71 units left free put about four into the smallest
    // strip, which has an area of 1.
    EXPECT_THAT(onEdges, testing::Each(testing::Gt(0))) << "more is kept clear than was asked";
    EXPECT_EQ(root.Children().front()->Name(), "Dot") << "the scatter left its place among the children";
}

TEST_F(SceneTest, BadContentNamesFileLineAndField)
{
    // A template that contains itself must end in an error instead of endless building.
    content.Write("templates/ring.yaml", "children: [{template: ring}]");
    const std::pair<const char*, const char*> cases[] = {
        {"name: A\nProbe: {}", "test.yaml:2: size: is missing"},
        {"Probe:\n  size: big", "test.yaml:2: size: expected a whole number"},
        {"Probe:\n  size: 1\n  sise: 2", "test.yaml:3: sise: is not a known field"},
        {"Probe: {size: 1, peer: Nobody}", "test.yaml:1: peer: there is no node 'Nobody'"},
        {"name: A\nProbee:", "test.yaml:2: Probee: is neither"},
        {"template: none", "test.yaml:1: template: there is no template 'none'"},
        {"template: ring", "contains itself"},
        {"children:\n  - scatter: {area: [0, 0, 1, 1], count: 1,\n              avoidAround: {Nobody: [0, 0, 1, 1]}}",
         "test.yaml:3: avoidAround: there is no node 'Nobody' beside it"},
        {"children: [{scatter: {area: [0, 0, 1, 1], count: 1, below: -1}}]", "below: must not be negative"},
    };
    for (const auto& [yaml, message] : cases) {
        const char* text = yaml;
        EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
    // Only the root is left, so a failed build takes back the nodes it had already made.
    EXPECT_EQ(runtime.Scenes().CountNodes(), 1);
}

TEST_F(SceneTest, APoolReusesWhatStillExists)
{
    content.Write("templates/probe.yaml", "probe: 1");
    Pool<Probe> pool(runtime.Scenes().Persistent(), {"probe"});
    const Ref<Probe> first = pool.Spawn();
    pool.Despawn(*first);
    // Despawning twice must not put the probe into the pool twice, or the two spawns below would
    // hand out the same one.
    pool.Despawn(*first);
    EXPECT_EQ(first, &pool.Spawn());
    EXPECT_NE(first, &pool.Spawn());

    pool.Despawn(*first);
    // The probe is destroyed while it waits in the pool, so the next spawn has to pass over the
    // dead entry and give a live one.
    first->GetNode().Destroy();
    Step();
    EXPECT_TRUE(pool.Spawn().IsActiveAndEnabled());
}

}  // namespace
}  // namespace tuckaway
