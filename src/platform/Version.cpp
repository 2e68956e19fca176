#include "platform/Version.h"

namespace tuckaway {

std::string ApplicationVersion()
{
    return TUCKAWAY_VERSION;
}

}  // namespace tuckaway
