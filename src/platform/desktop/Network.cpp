#include "platform/desktop/Network.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <memory>

namespace tuckaway::Network {

namespace {

using Transfer = std::unique_ptr<CURL, void (*)(CURL*)>;

constexpr long MaxRedirects = 5;
constexpr const char* TooLong = "the answer is too long";

struct Body {
    std::size_t limit;
    std::string text;
};

/// The message is libcurl's general one, since the detailed one quotes the address, which may hold a key.
void Check(CURLcode result)
{
    if (result != CURLE_OK) {
        throw Error(result == CURLE_WRITE_ERROR ? TooLong : curl_easy_strerror(result));
    }
}

Transfer Prepare(const std::string& url, Limits limits)
{
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(started);
    Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    Check(transfer ? CURLE_OK : CURLE_FAILED_INIT);
    Check(curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str()));
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Otherwise a name look-up that hangs is waited for, past the time limit.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    return transfer;
}

std::size_t Append(char* data, std::size_t, std::size_t size, void* target)
{
    Body& body = *static_cast<Body*>(target);
    body.text.append(data, size);
    return body.text.size() > body.limit ? 0 : size;
}

}  // namespace

std::string Download(const std::string& url, Limits limits)
{
    const Transfer transfer = Prepare(url, limits);
    Body body{limits.bytes};
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(transfer.get(), CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "https,http");
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
    if (url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost")) {
        curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    Check(curl_easy_perform(transfer.get()));
    return body.text;
}

std::string ReadUntilClosed(const std::string& host, int port, Limits limits)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limits.time;

    // libcurl only looks the name up and connects; nothing is sent, whatever the scheme says.
    const Transfer transfer = Prepare(fmt::format("http://{}:{}", host, port), limits);
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
    Check(curl_easy_perform(transfer.get()));
    pollfd socket{.events = POLLIN};
    Check(curl_easy_getinfo(transfer.get(), CURLINFO_ACTIVESOCKET, &socket.fd));

    std::string text;
    while (text.size() <= limits.bytes) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        Check(left > 0 ? CURLE_OK : CURLE_OPERATION_TIMEDOUT);
        if (poll(&socket, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        std::array<char, 512> buffer;
        const ssize_t count = recv(socket.fd, buffer.data(), buffer.size(), 0);
        Check(count >= 0 ? CURLE_OK : CURLE_RECV_ERROR);
        if (count == 0) {
            return text;
        }
        text.append(buffer.data(), count);
    }
    throw Error(TooLong);
}

}  // namespace tuckaway::Network
