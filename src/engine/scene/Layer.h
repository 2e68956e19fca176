#pragma once

#include <string_view>

namespace tuckaway {

/// A named group of nodes, by which cameras and taps choose what they see. Comparing two is comparing numbers.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

}  // namespace tuckaway
