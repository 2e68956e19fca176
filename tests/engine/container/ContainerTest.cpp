/*
 * Binds a few small types that need each other in a parent and a child container, and reads from a
 * shared text in which order they ticked, were disposed of and died. The second test asks for
 * types that cannot be built and checks that the error names them.
 */
#include "engine/container/Container.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

struct Trace {
    std::string text;
};

struct Hen;

// Egg and Hen need each other. Lazy breaks the circle: Egg can be built first and look up its Hen
// later.
struct Egg : ITickable, IDisposable {
    Egg(Trace& trace, Lazy<Hen> hen) : trace(trace), hen(hen) {}
    ~Egg() override { trace.text += "~egg "; }
    void Tick() override { trace.text += "tick "; }
    void Dispose() override { trace.text += "dispose "; }

    Trace& trace;
    Lazy<Hen> hen;
};

struct IBird {
    virtual ~IBird() = default;
};

// The destructor writes through egg, so a Hen must die before its Egg.
struct Hen : Object, IBird {
    explicit Hen(const Egg& egg) : egg(egg) {}
    ~Hen() override { egg.trace.text += "~hen "; }

    const Egg& egg;
};

// Asks for itself while it is being built, which would recurse without end if the container did
// not notice.
struct Snake {
    explicit Snake(Container& container) { container.Get<Snake>(); }
};

TEST(ContainerTest, WiresConstructorsAcrossLevelsAndEndsInGoodOrder)
{
    Trace trace;
    Container project;
    project.BindInstance(trace);
    {
        Container scene(&project);
        scene.Bind<Hen>().As<IBird>();
        scene.Bind<Egg>();
        scene.Compose();
        scene.Tick();
        EXPECT_EQ(&scene.Get<IBird>(), &*scene.Get<Egg>().hen);
        // A child sees its parent's bindings, but the parent does not see the child's.
        EXPECT_EQ(project.TryGet<Hen>(), nullptr);
    }
    EXPECT_EQ(trace.text, "tick dispose ~hen ~egg ");
}

TEST(ContainerTest, NamesWhatIsMissingOrNeedsItself)
{
    using testing::ContainsRegex;
    using testing::ThrowsMessage;
    Container container;
    container.Bind<Hen>();
    container.Bind<Snake>();
    EXPECT_THAT([&] { container.Get<Hen>(); }, ThrowsMessage<std::logic_error>(ContainsRegex("Egg is not bound.*Hen")));
    EXPECT_THAT([&] { container.Get<Snake>(); }, ThrowsMessage<std::logic_error>(ContainsRegex("Snake needs itself")));
}

}  // namespace
}  // namespace tuckaway
