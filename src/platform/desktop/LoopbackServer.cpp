/*
 * Listens on loopback and hands each connection to a handler on one thread. The constructor
 * returns once the port is known and open, so a client may connect at once; the destructor stops
 * the thread and waits for it.
 */
#include "platform/desktop/LoopbackServer.h"

#include "platform/desktop/Network.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tuckaway {

LoopbackServer::LoopbackServer(Handler handler) : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays 0, which lets the system pick a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        // The destructor does not run for a constructor that throws.
        close(_listener);
        throw Network::Error("cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);

    _thread = std::thread([listener = _listener, handler = std::move(handler)] {
        while (true) {
            if (const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
                // A slow handler holds up the next connection and the destructor.
                handler(connection);
                close(connection);
            } else if (errno != EINTR && errno != ECONNABORTED) {
                return;
            }
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    shutdown(_listener, SHUT_RDWR);  // Makes the waiting accept fail.
    // Joined before closing, so that the thread cannot accept on a descriptor number that has been
    // reused.
    _thread.join();
    close(_listener);
}

void LoopbackServer::Send(int socket, std::string_view text)
{
    while (!text.empty()) {
        // Without the flag a client that has hung up would end the process with SIGPIPE.
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        text.remove_prefix(sent);
    }
}

}  // namespace tuckaway
