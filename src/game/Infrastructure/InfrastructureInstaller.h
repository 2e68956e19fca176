#pragma once

namespace tuckaway {

class Container;

/// Binds the player, the clock, sound, adverts, analytics, notifications, review and consent, and switches the mobile
/// analytics on. The platform and the configuration must be bound already.
void InstallInfrastructure(Container& container);

}  // namespace tuckaway
