/*
 * Turns a sub-level's number into a scene placed under the given node. Ordinary levels and drives
 * have separate tables, and the sign of the number picks between them.
 */
#include "game/Levels/LevelFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "game/Levels/LevelScenes/LevelScene.h"

namespace tuckaway {

void LevelFactory::Describe(Fields& fields)
{
    fields("_levelScenes", _levelScenes);
    fields("_trackLevelScenes", _trackLevelScenes);
}

LevelScene* LevelFactory::Create(int sublevel, Node& levelTransform)
{
    // Zero belongs to the ordinary levels: 0 is looked up in `_levelScenes`, -1 in
    // `_trackLevelScenes`.
    return sublevel < 0 ? CreateTrackScene(sublevel, levelTransform)
                        : Instantiate(_levelScenes, "SUBLEVEL", sublevel, levelTransform);
}

LevelScene* LevelFactory::CreateTrackScene(int sublevel, Node& levelTransform)
{
    return Instantiate(_trackLevelScenes, "TRACK SUBLEVEL", sublevel, levelTransform);
}

// `kind` appears only in the error text. Callers have to check for null before they use the scene.
LevelScene* LevelFactory::Instantiate(const std::map<int, Template>& templates, std::string_view kind, int sublevel,
                                      Node& parent)
{
    const auto found = templates.find(sublevel);
    if (found == templates.end()) {
        Log::Error("CANT LOAD SCENE FOR {} {}", kind, sublevel);
        return nullptr;
    }
    return &GetScene().Instantiate<LevelScene>(found->second, &parent);
}

TUCKAWAY_COMPONENT(LevelFactory);

}  // namespace tuckaway
