#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace tuckaway {

/// A TCP server on a free loopback port. It serves one connection after the other on a thread of its own.
class LoopbackServer {
public:
    static constexpr const char* Host = "127.0.0.1";

    /// Talks over the socket, which is closed when it returns.
    using Handler = std::function<void(int socket)>;

    /// Throws `Network::Error` when it cannot listen.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    int Port() const { return _port; }

    static void Send(int socket, std::string_view text);

private:
    int _listener;
    int _port = 0;
    std::thread _thread;
};

}  // namespace tuckaway
