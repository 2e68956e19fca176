// tuckaway-preview: draws one scene or template to a PNG, with no display.

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Installer.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"

#include <CLI/CLI.hpp>

namespace tuckaway {
namespace {

constexpr double FrameTime = 1.0 / 60;

struct Options {
    std::filesystem::path file;
    std::filesystem::path png;
    std::array<int, 2> size{Screen::DefaultWindowWidth, Screen::DefaultWindowHeight};
    std::array<float, 2> at{};
    float zoom = 8;
    double seconds = 0.1;
    std::string background = "#8fd14f";
    std::vector<std::string> without;
    std::vector<std::string> show;
};

/// Takes out of a description the components that cannot live outside the game, and notes what kinds remain.
class Sieve {
public:
    // Unwanted kinds get their verdict in advance, so they are never made for trial and do not
    // count as widgets or renderers.
    Sieve(Container& services, const std::vector<std::string>& unwanted) : _services(services)
    {
        for (const std::string& name : unwanted) {
            _kept[name] = false;
        }
    }

    // Goes through the node and then its children, changing the description in place. The keys are
    // copied first because Take removes entries while the loop runs.
    void Sift(Value& node)
    {
        for (const std::string& key : std::vector(node.Keys())) {
            if (!Keeps(key)) {
                node.Take(key);
            }
        }
        if (Value* children = node.Find("children")) {
            for (Value& child : children->Items()) {
                Sift(child);
            }
        }
    }

    // Means something only after Sift. It is false when neither kind was found, and also when both
    // were.
    bool FoundOnlyWidgets() const { return _foundWidget && !_foundRenderer; }

private:
    // Decides once for each kind of component by making one and throwing it away. If that fails,
    // the kind cannot work here and is dropped with a message; later nodes reuse the verdict
    // without a second trial or message.
    bool Keeps(const std::string& key)
    {
        const auto [verdict, isNew] = _kept.try_emplace(key, true);
        // Keys that name no registered component, such as "children", stay in the description.
        if (const ComponentRegistry::Type* type = ComponentRegistry::Find(key); type && isNew) {
            try {
                const std::unique_ptr<Component> trial(type->make(_services));
                _foundWidget = _foundWidget || dynamic_cast<Widget*>(trial.get());
                _foundRenderer = _foundRenderer || dynamic_cast<Renderer*>(trial.get());
                // Installers are dropped even when they can be made. The trial has been counted by
                // then, so one that is a widget or renderer still affects the choice of canvas.
                verdict->second = !type->isInstaller;
            } catch (const std::exception& error) {
                fmt::print(stderr, "leaving out {}: {}\n", key, error.what());
                verdict->second = false;
            }
        }
        return verdict->second;
    }

    // Borrowed, so the scene's services must outlive the sieve.
    Container& _services;
    std::map<std::string, bool> _kept;
    bool _foundWidget = false;
    bool _foundRenderer = false;
};

// Turns the file into live nodes in the scene and returns the topmost one it describes, not the
// canvas that may be put above it.
Node& Load(Scene& scene, const Options& options)
{
    Value file = LoadYaml(options.file);
    // Removed before unfolding, so the file's own parent scene plays no part in the preview.
    file.Take("parentScene");
    Value description = scene.Services().Get<TemplateLibrary>().Unfold(std::move(file));
    Sieve sieve(scene.Services(), options.without);
    // Sifting follows unfolding so that components brought in by templates are judged too. It must
    // also come before the canvas is chosen, which depends on what it found.
    sieve.Sift(description);
    // Widgets alone get a canvas as their parent. With a renderer among them, or no widgets at
    // all, the pointer is null and no canvas is made.
    Node* canvas = sieve.FoundOnlyWidgets() ? &scene.InstantiateDescribed(ParseYaml("Canvas: {}", "preview")) : nullptr;
    return scene.InstantiateDescribed(std::move(description), canvas);
}

// A path is looked up from the loaded root, and "." means the root itself. An unknown path throws,
// which ends the run before a picture is written.
void Show(Node& root, const std::string& path)
{
    Node* node = path == "." ? &root : root.Find(path);
    if (!node) {
        throw std::runtime_error(fmt::format("there is no node '{}'", path));
    }
    // Only the named node is activated. An inactive parent has to be listed in --show as well.
    node->SetActive(true);
    if (Canvas* canvas = node->TryGet<Canvas>()) {
        canvas->SetEnabled(true);
    }
}

void Preview(const Options& options)
{
    const std::optional<Color> background = Color::Parse(options.background);
    if (!background) {
        throw std::runtime_error("--background takes a colour such as #8fd14f");
    }
    // Declared before the engine, which is given it, so that it is destroyed after the engine.
    VirtualTime time;
    Engine engine(time, {.content = TUCKAWAY_BAKED_CONTENT, .width = options.size[0], .height = options.size[1]});
    Scene& scene = engine.Scenes().Persistent();
    Node& root = Load(scene, options);
    Show(root, ".");
    for (const std::string& path : options.show) {
        Show(root, path);
    }

    // Added after the file has been loaded, on a node of its own under the scene's root, outside
    // the previewed nodes.
    auto& camera = scene.Add<Camera>(scene.Root().CreateChild("Preview camera"));
    camera.GetNode().SetPosition({options.at[0], options.at[1]});
    camera.SetOrthographicSize(options.zoom);
    camera.SetBackgroundColor(*background);

    // Runs at least one frame, even for 0 seconds, so that there is something to capture. Time
    // moves in fixed steps and not with the clock, so a slow machine runs the same number of
    // frames.
    do {
        time.Advance(FrameTime);
        engine.Step();
    } while (time.Seconds() < options.seconds);
    engine.Capture().SavePng(options.png);
}

}  // namespace
}  // namespace tuckaway

int main(int argc, char** argv)
try {
    tuckaway::Options options;
    CLI::App app("Draws a scene or a template to a PNG. Components that need the running game are left out.");
    // Options copy these defaults when they are added, so this has to come before the first of
    // them.
    app.option_defaults()->always_capture_default();
    app.add_option("file", options.file, "The YAML file")->required();
    app.add_option("png", options.png, "The picture to write")->required();
    app.add_option("--size", options.size, "WxH, in pixels")->delimiter('x');
    app.add_option("--at", options.at, "X,Y of the camera")->delimiter(',');
    app.add_option("--zoom", options.zoom, "Half the view's height")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.seconds, "How long it runs first");
    app.add_option("--background", options.background, "#rrggbb");
    app.add_option("--show", options.show, "Nodes to activate, and their canvases")->delimiter(',');
    app.add_option("--without", options.without, "More components to leave out")->delimiter(',');
    // Returns from main by itself on --help or a bad argument, with the exit code that CLI11
    // chooses.
    CLI11_PARSE(app, argc, argv);
    tuckaway::Preview(options);
    // Errors that were only logged still fail the run, although the PNG has already been saved.
    return tuckaway::Log::ErrorCount() > 0 ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
