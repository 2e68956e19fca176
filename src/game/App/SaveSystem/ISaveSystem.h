#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace tuckaway {

/// What the player is told about the save, once a run each.
enum class SaveNotice { ProgressLost, SavingFails };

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

    /// What the player has not been told yet, once: the load could not keep all the progress, or saving keeps failing.
    virtual std::optional<SaveNotice> TakeNotice() = 0;
    /// Raised when `TakeNotice` has something new.
    Event<> NoticeWaiting;
};

}  // namespace tuckaway
