#pragma once

namespace tuckaway {

class Container;

/// Binds every model of the game's rules. The configuration and the infrastructure must be bound too.
void InstallProgression(Container& container);

}  // namespace tuckaway
