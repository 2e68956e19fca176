#pragma once

#include "engine/animation/Animation.h"
#include "engine/data/ContentFolder.h"

namespace tuckaway {

/// The files of content/animations, each read once.
class AnimationLibrary {
public:
    explicit AnimationLibrary(const ContentFolder& content);

    /// `source` is a file's name without its ending, or what such a file would hold. Throws a `DataError`.
    std::shared_ptr<const Animation> Get(const Value& source, const Reading& reading);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const Animation>> _loaded;
};

}  // namespace tuckaway
