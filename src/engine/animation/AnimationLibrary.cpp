/*
 * Hands out animations by name, loading a file on first use and sharing the result afterwards. An
 * animation written in place is read anew on each call and not kept.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/data/Yaml.h"

namespace tuckaway {

AnimationLibrary::AnimationLibrary(const ContentFolder& content) : _folder(content.path / "animations") {}

std::shared_ptr<const Animation> AnimationLibrary::Get(const Value& source, const Reading& reading)
{
    if (source.IsMap()) {
        return std::make_shared<Animation>(Animation::Read(source, reading));
    }
    // The reference leads into the map, so assigning to it below stores the result. If reading
    // throws, the entry stays null and the next call tries again.
    std::shared_ptr<const Animation>& animation = _loaded[source.AsText()];
    if (!animation) {
        const std::filesystem::path file = _folder / (source.AsText() + ".yaml");
        if (!std::filesystem::is_regular_file(file)) {
            source.Fail(fmt::format("there is no animation \"{}\"", source.AsText()));
        }
        animation = std::make_shared<Animation>(Animation::Read(LoadYaml(file), reading));
    }
    return animation;
}

}  // namespace tuckaway
