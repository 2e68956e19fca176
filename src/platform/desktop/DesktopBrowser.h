#pragma once

#include "engine/core/Event.h"
#include "platform/Consent.h"

namespace tuckaway {

/// The game's links lead to pages that ship with it, so it needs no browser: a `PageScreen` shows each.
class DesktopBrowser final : public IBrowser {
public:
    void Open(const std::string& link) override { Opened.Raise(link); }

    Event<std::string> Opened;
};

}  // namespace tuckaway
