#include "platform/desktop/DesktopDaytime.h"

#include "platform/Device.h"
#include "platform/desktop/Background.h"
#include "platform/desktop/LoopbackServer.h"
#include "platform/desktop/Network.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

namespace {

constexpr Network::Limits Limits{.time = std::chrono::seconds(3), .bytes = 1024};

/// In the form that public time servers use: the modified Julian day, and then the date and the time.
std::string Announce(DateTime now)
{
    const int julianDay = (now - DateTime(1858, 11, 17)).Days() % 100'000;
    return fmt::format("\n{:05} {:02}-{:02}-{:02} {:02}:{:02}:{:02} 00 0 0 0.0 UTC *\n", std::max(julianDay, 0),
                       now.Year() % 100, now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

/// The answer, and how long it took to come by the real clock. It runs on a thread that the game may have left
/// behind, so it does not read the game's clock.
std::pair<std::string, double> Ask(const Options::Server& server)
{
    const auto start = std::chrono::steady_clock::now();
    std::string text = Network::ReadUntilClosed(server.host, server.port, Limits);
    return {std::move(text), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace

Task<DaytimeAnswer> DesktopDaytime::Query()
{
    if (!_device.IsReachable()) {
        throw Network::Error("the device is offline");
    }
    const double askedAt = Clock::RealTime();
    auto [text, took] =
        co_await RunInBackground(*this, Limits.time, [server = _options.daytime, now = Clock::DeviceUtcNow()] {
            if (server) {
                return Ask(*server);
            }
            const LoopbackServer builtIn([now](int socket) { LoopbackServer::Send(socket, Announce(now)); });
            return Ask({LoopbackServer::Host, builtIn.Port()});
        });
    // A virtual clock stands still while the work is done.
    co_return DaytimeAnswer{std::move(text), askedAt + (Clock::IsVirtual() ? 0 : took)};
}

}  // namespace tuckaway
