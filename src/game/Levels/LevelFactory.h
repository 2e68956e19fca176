#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <map>

namespace tuckaway {

class LevelScene;

/// Knows the template of each sub-level of one location. The drives have the negative numbers.
class LevelFactory final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both answer null, with an error in the log, for a sub-level that has no template.
    LevelScene* Create(int sublevel, Node& levelTransform);
    LevelScene* CreateTrackScene(int sublevel, Node& levelTransform);

private:
    LevelScene* Instantiate(const std::map<int, Template>& templates, std::string_view kind, int sublevel,
                            Node& parent);

    std::map<int, Template> _levelScenes;
    std::map<int, Template> _trackLevelScenes;
};

}  // namespace tuckaway
