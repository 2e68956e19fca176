/*
 * Hands out the version and the source day that the build defines as macros.
 */
#include "platform/Version.h"

namespace tuckaway {

std::string ApplicationVersion()
{
    return TUCKAWAY_VERSION;
}

DateTime SourceDate()
{
    static const DateTime date = DateTime::Parse(TUCKAWAY_SOURCE_DATE "T00:00:00Z").value();
    return date;
}

}  // namespace tuckaway
