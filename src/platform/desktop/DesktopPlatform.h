#pragma once

namespace tuckaway {

class Container;
struct Options;

/// Binds every platform interface to its desktop side, and with them a copy of the options, the `ServiceKeys`, the
/// `PreferenceStore` and the `AudioDevice`, which stays silent until it is opened.
///
/// It locks the data folder, opens the log in it and then the store, so it throws `StorageError` when the folder is
/// unusable or another game has it.
void InstallDesktopPlatform(Container& container, const Options& options);

}  // namespace tuckaway
