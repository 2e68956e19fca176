#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

#include <optional>

namespace tuckaway {

class TrafficLine;
class Transport;

/// Keeps its lanes supplied with vehicles. Given a template it makes its own pool and starts by itself, so that one
/// map can have both cars and cabins.
class TrafficController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Pool<Transport>& transportPool);

private:
    void OnCreated() override;

    std::vector<Ref<TrafficLine>> _trafficLines;
    Template _transportTemplate;
    std::optional<Pool<Transport>> _ownPool;
};

}  // namespace tuckaway
