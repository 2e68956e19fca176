// A configuration server's answer, read as the game reads it before any value is used: it is one JSON object, or it
// is refused.
#include "engine/data/Json.h"
#include "engine/data/Value.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/Network.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tuckaway::RemoteValues::Texts texts;
    try {
        texts = tuckaway::DesktopRemoteConfig::ReadAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tuckaway::DataError&) {
        return 0;  // Not JSON, or nested too deep: the fetch fails and the last values stay.
    } catch (const tuckaway::Network::Error&) {
        return 0;  // Not an object.
    }
    // The values as texts are an answer too, and read as the same texts.
    tuckaway::Value again = tuckaway::Value::Map();
    for (const auto& [key, text] : texts) {
        again.Set(key, text);
    }
    if (tuckaway::DesktopRemoteConfig::ReadAnswer(tuckaway::WriteJson(again)) != texts) {
        throw std::logic_error("the answer's texts do not read back as themselves");
    }
    return 0;
}
