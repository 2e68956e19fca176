#pragma once

#include "engine/container/Container.h"
#include "engine/core/Task.h"

#include <string>

namespace tuckaway {

/// Loads the saved game, and from `Init` on writes whatever changes. Await `LoadSave` first.
class ISaveSystem : public ITickable, public IDisposable {
public:
    /// The load found nothing at all: a fresh install.
    virtual bool IsEmpty() const = 0;
    virtual bool SoundSettingsSaved() const = 0;
    virtual bool AdsSaveExists() const = 0;
    virtual void Init() = 0;
    virtual Task<> LoadSave() = 0;
    virtual const std::string& GetUserId() const = 0;
};

}  // namespace tuckaway
