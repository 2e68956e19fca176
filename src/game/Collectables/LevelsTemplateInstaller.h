#pragma once

#include "engine/scene/Installer.h"
#include "engine/scene/Template.h"
#include "game/Core/CollectableItemType.h"

#include <map>

namespace tuckaway {

/// Binds the pools of hidden items that every location has: one of holders, and one for each kind.
class LevelsTemplateInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
    void Describe(Fields& fields) override;

private:
    Template _holder;
    std::map<CollectableItemType, Template> _kinds;
};

}  // namespace tuckaway
