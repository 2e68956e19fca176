#pragma once

#include "platform/RemoteConfig.h"

#include <map>

namespace tuckaway {

/// Remote values held as texts, as a server sends them, and converted when they are read.
class RemoteValues final : public IRemoteValues {
public:
    using Texts = std::map<std::string, std::string>;

    void SetDefaults(const RemoteDefaults& defaults);
    /// Replaces all activated values: a key that is no longer among them reads as its default again.
    void SetActivated(Texts activated) { _activated = std::move(activated); }
    const Texts& Activated() const { return _activated; }

    bool HasKey(const std::string& key) const override;
    std::string Text(const std::string& key) const override;
    std::optional<double> Number(const std::string& key) const override;
    std::optional<bool> Flag(const std::string& key) const override;

private:
    Texts _defaults;
    Texts _activated;
};

}  // namespace tuckaway
