/*
 * Holds the player's answer to the privacy question in memory and on disk. ShowFirstLayer raises
 * an event and then waits until Answer stores the choices and releases it.
 */
#include "platform/desktop/DesktopConsent.h"

#include "engine/core/Waits.h"
#include "platform/Device.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

void PrivacyChoices::Describe(Fields& fields)
{
    fields("statistics", statistics);
    fields("advertising", advertising);
}

DesktopConsent::DesktopConsent(const Options& options, const IDevice& device)
    : _device(device), _file(options.dataDir / "privacy.json"), _choices(_file.Load<PrivacyChoices>())
{}

Task<ConsentReadyStatus> DesktopConsent::Initialize()
{
    co_await NextFrame();
    if (!_device.IsReachable()) {
        throw std::runtime_error("the device is offline");
    }
    _initialized = true;
    co_return {.shouldCollectConsent = !_choices, .consents = Consents(), .countryCode = _device.CountryCode()};
}

Task<std::vector<ServiceConsent>> DesktopConsent::ShowFirstLayer()
{
    // Set before the event, so that a handler which answers at once is not overwritten and the
    // wait below ends.
    _asking = true;
    Asked.Raise();
    co_await Until([this] { return !_asking; });
    co_return Consents();
}

void DesktopConsent::Answer(PrivacyChoices choices)
{
    _choices = choices;
    _file.Save(choices);
    // Cleared last: if saving throws, the question stays open.
    _asking = false;
}

std::vector<ServiceConsent> DesktopConsent::Consents() const
{
    // Before any answer both purposes are reported as false.
    const PrivacyChoices choices = _choices.value_or(PrivacyChoices{});
    return {{"statistics", choices.statistics}, {"advertising", choices.advertising}};
}

}  // namespace tuckaway
