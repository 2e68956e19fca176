#pragma once

#include "engine/core/Object.h"
#include "platform/RemoteConfigService.h"
#include "platform/RemoteValues.h"
#include "platform/desktop/RecordFile.h"

namespace tuckaway {

class IDevice;
struct Options;

/// Remote values from one JSON object at the options' address. The activated ones are kept in `activated-config.json`.
class DesktopRemoteConfig final : public Object, public IRemoteConfig {
public:
    DesktopRemoteConfig(const Options& options, const IDevice& device);

    void SetDefaults(const RemoteDefaults& defaults) override { _values.SetDefaults(defaults); }
    /// Fails after 3 s or 1 MB.
    Task<> Fetch() override;
    std::optional<DateTime> SuccessfulFetchTime() const override { return _fetchTime; }
    void Activate() override;
    const IRemoteValues& Values() const override { return _values; }

    /// A server's answer: one JSON object, whose values are kept as their texts. Throws when it is anything else.
    static RemoteValues::Texts ReadAnswer(std::string_view text);

private:
    const Options& _options;
    const IDevice& _device;
    RecordFile _file;
    RemoteValues _values;
    RemoteValues::Texts _fetched;
    std::optional<DateTime> _fetchTime;
};

}  // namespace tuckaway
