#pragma once

#include "engine/core/Ambient.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

/// Moves every running tween on, once a frame, in the order they were made.
class TweenPlayer final : public Ambient<TweenPlayer> {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Advance();

    std::vector<Tween> TweensOf(const Object& target) const;
    int Count() const { return static_cast<int>(_tweens.size()); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace tuckaway
