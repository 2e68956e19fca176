#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

/// Blocking network calls, to be made off the main thread. Each throws `Network::Error` when it fails or passes one of
/// its limits.
namespace tuckaway::Network {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Limits {
    std::chrono::milliseconds time;
    std::size_t bytes;
};

/// The body behind an https:, http: or file: address.
std::string Download(const std::string& url, Limits limits);

/// Connects by TCP and reads until the server closes the connection.
std::string ReadUntilClosed(const std::string& host, int port, Limits limits);

}  // namespace tuckaway::Network
