/*
 * Fetches remote values in the background and puts them to use in a separate step. Fetch only
 * fills a waiting set and notes the time; Activate makes that set current and saves it for the
 * next start.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Device.h"
#include "platform/desktop/Background.h"
#include "platform/desktop/Network.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

namespace {

constexpr Network::Limits Limits{.time = std::chrono::seconds(3), .bytes = std::size_t{1024} * 1024};

}  // namespace

RemoteValues::Texts DesktopRemoteConfig::ReadAnswer(std::string_view text)
{
    const Value answer = ParseJson(text);
    if (!answer.IsMap()) {
        throw Network::Error("the answer is not a JSON object");
    }
    RemoteValues::Texts texts;
    // Keys and items run in parallel. {"a": "x", "b": 5, "c": null} gives "x" for a and "5" for b,
    // and leaves c out.
    for (std::size_t i = 0; i < answer.Keys().size(); ++i) {
        if (const Value& value = answer.Items()[i]; !value.IsNull()) {
            texts[answer.Keys()[i]] = value.IsText() ? value.AsText() : WriteJson(value);
        }
    }
    return texts;
}

DesktopRemoteConfig::DesktopRemoteConfig(const Options& options, const IDevice& device)
    : _options(options), _device(device), _file(options.dataDir / "activated-config.json")
{
    _values.SetActivated(_file.Load<RemoteValues::Texts>().value_or(RemoteValues::Texts{}));
}

Task<> DesktopRemoteConfig::Fetch()
{
    // Cleared first, so that after a skipped or failed fetch Activate does nothing, even if an
    // older set is still waiting.
    _fetchTime.reset();
    if (_options.remoteConfig.empty() || !_device.IsReachable()) {
        co_return;
    }
    try {
        _fetched = co_await RunInBackground(
            *this, Limits.time, [url = _options.remoteConfig] { return ReadAnswer(Network::Download(url, Limits)); });
        _fetchTime = Clock::DeviceUtcNow();
    } catch (const std::exception& error) {
        // The error ends here; whoever awaited the fetch sees it as a missing fetch time.
        Log::Warning("The remote configuration was not fetched: {}", error.what());
    }
}

void DesktopRemoteConfig::Activate()
{
    if (_fetchTime && _fetched != _values.Activated()) {
        _values.SetActivated(_fetched);
        _file.Save(_fetched);
    }
}

}  // namespace tuckaway
