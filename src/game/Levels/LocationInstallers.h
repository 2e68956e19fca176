#pragma once

#include "engine/scene/Installer.h"
#include "engine/scene/Template.h"

namespace tuckaway {

/// Binds what differs from one location to the next. The items' pools are `LevelsTemplateInstaller`'s.
class LocationInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// For a location whose level scenes run traffic.
class TrafficLocationInstaller : public LocationInstaller {
public:
    void InstallBindings(Container& container) override;
    void Describe(Fields& fields) override;

private:
    Template _townCar;
};

class BeachLevelTemplateInstaller final : public LocationInstaller {};
class MarketLevelTemplateInstaller final : public LocationInstaller {};
class ParkLevelTemplateInstaller final : public LocationInstaller {};
class SnowLevelTemplateInstaller final : public TrafficLocationInstaller {};
class TownLevelTemplateInstaller final : public TrafficLocationInstaller {};

}  // namespace tuckaway
