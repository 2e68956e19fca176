/*
 * Reads a whole answer into a string, within a time and a size limit, from a web address, a local
 * file or a bare TCP connection. libcurl parses addresses, connects and runs HTTP transfers, while
 * files and bare connections share one polling loop. The calls block, so they belong on a
 * background thread. Failures are thrown as Error, mostly by way of libcurl's result codes, even
 * where libcurl took no part.
 */
#include "platform/desktop/Network.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>

namespace tuckaway::Network {

namespace {

using Transfer = std::unique_ptr<CURL, void (*)(CURL*)>;
using Address = std::unique_ptr<CURLU, void (*)(CURLU*)>;
using Part = std::unique_ptr<char, void (*)(void*)>;

constexpr long MaxRedirects = 5;
constexpr const char* TooLong = "the answer is too long";

/// Closes the file when the reading ends, however it ends.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        // Opening may have failed, since the descriptor is checked only after this object holds
        // it.
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    int descriptor;
};

struct Body {
    std::size_t limit;
    std::string text;
};

/// The message is libcurl's general one, since the detailed one quotes the address, which may hold a key.
void Check(CURLcode result)
{
    if (result != CURLE_OK) {
        // Append refuses data only when the limit is passed, and libcurl reports that as a write
        // error.
        throw Error(result == CURLE_WRITE_ERROR ? TooLong : curl_easy_strerror(result));
    }
}

Transfer Prepare(const std::string& url, Limits limits)
{
    // The static runs the global set-up once, even if several threads arrive together, and keeps
    // its result for later calls.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(started);
    Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    Check(transfer ? CURLE_OK : CURLE_FAILED_INIT);
    Check(curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str()));
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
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
    // Any count other than the size makes libcurl abort. With a limit of 1024 and 1000 bytes held,
    // a piece of 100 makes 1100 and returns 0. The text may thus pass the limit by one piece
    // before the transfer stops.
    return body.text.size() > body.limit ? 0 : size;
}

/// Reads what `file` holds until its end, waiting for it no longer than until `deadline`.
std::string ReadToEnd(int file, std::chrono::steady_clock::time_point deadline, std::size_t limit)
{
    using namespace std::chrono;
    pollfd source{.fd = file, .events = POLLIN};
    std::string text;
    // Text of exactly the limit goes round once more to see the end: with a limit of 1024, an
    // answer of 1024 bytes is returned and one of 1025 throws.
    while (text.size() <= limit) {
        // Rounded up, so that a remaining 0.4 ms is waited for as 1 ms and does not count as
        // expired.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        Check(left > 0 ? CURLE_OK : CURLE_OPERATION_TIMEDOUT);
        // A timeout and an interrupted wait both go back to the top, where the deadline decides.
        if (poll(&source, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        std::array<char, 512> buffer;
        const ssize_t count = read(file, buffer.data(), buffer.size());
        // The descriptor may be non-blocking, so a read can still find nothing after poll has
        // reported it.
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        Check(count >= 0 ? CURLE_OK : CURLE_READ_ERROR);
        // Zero bytes mean the end of the file, or that the other side has closed the connection.
        if (count == 0) {
            return text;
        }
        text.append(buffer.data(), count);
    }
    throw Error(TooLong);
}

/// The local file that a file: address names, or nothing when it is another kind of address.
std::optional<std::string> LocalPath(const std::string& url)
{
    const Address address(curl_url(), curl_url_cleanup);
    Check(address ? CURLE_OK : CURLE_OUT_OF_MEMORY);
    if (curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw Error(curl_easy_strerror(CURLE_URL_MALFORMAT));
    }
    // libcurl allocates each part and leaves it to the caller to free, so each result goes
    // straight into a Part before the pointer is used again.
    char* part = nullptr;
    if (curl_url_get(address.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK) {
        throw Error(curl_easy_strerror(CURLE_URL_MALFORMAT));
    }
    if (const Part scheme(part, curl_free); std::string_view(scheme.get()) != "file") {
        return std::nullopt;
    }
    if (curl_url_get(address.get(), CURLUPART_PATH, &part, CURLU_URLDECODE) != CURLUE_OK) {
        throw Error(curl_easy_strerror(CURLE_URL_MALFORMAT));
    }
    const Part path(part, curl_free);
    return path.get();
}

/// Opening does not block, which it would on a FIFO until something writes to it, past any time limit.
std::string ReadFile(const std::string& path, Limits limits)
{
    // Taken before opening, so that opening counts towards the limit.
    const auto deadline = std::chrono::steady_clock::now() + limits.time;
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    Check(file.descriptor >= 0 ? CURLE_OK : CURLE_FILE_COULDNT_READ_FILE);
    return ReadToEnd(file.descriptor, deadline, limits.bytes);
}

}  // namespace

std::string Download(const std::string& url, Limits limits)
{
    // Local files do not go through libcurl, so the protocols allowed below need only be the
    // web's.
    if (const std::optional<std::string> path = LocalPath(url)) {
        return ReadFile(*path, limits);
    }
    const Transfer transfer = Prepare(url, limits);
    Body body{limits.bytes};
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "https,http");
    // A transfer that began with https may not be redirected to plain http; one that began with
    // http may go to either.
    curl_easy_setopt(transfer.get(), CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "https,http");
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, MaxRedirects);
    // Turns a status of 400 or above into an error, so that an error page is not taken for the
    // answer.
    curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
    // libcurl keeps this pointer, so the body has to stay in place until the transfer is done.
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
    // A proxy would look for these hosts on its own machine, so they are reached directly.
    if (url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost")) {
        curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    Check(curl_easy_perform(transfer.get()));
    return body.text;
}

std::string ReadUntilClosed(const std::string& host, int port, Limits limits)
{
    using namespace std::chrono;
    // Taken before connecting, so that look-up, connection and reading share one limit.
    const auto deadline = steady_clock::now() + limits.time;

    // libcurl only looks the name up and connects; nothing is sent, whatever the scheme says.
    const Transfer transfer = Prepare(fmt::format("http://{}:{}", host, port), limits);
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
    Check(curl_easy_perform(transfer.get()));
    curl_socket_t socket = CURL_SOCKET_BAD;
    // The socket still belongs to the transfer, which closes it. The transfer must therefore live
    // until the reading is over, and nothing else may close the socket.
    Check(curl_easy_getinfo(transfer.get(), CURLINFO_ACTIVESOCKET, &socket));
    return ReadToEnd(socket, deadline, limits.bytes);
}

}  // namespace tuckaway::Network
