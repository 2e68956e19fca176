#pragma once

#include <string>

namespace tuckaway {

/// Names a file under content/templates, without its ending: "ui/order-card". `Scene::Instantiate` makes copies.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};

}  // namespace tuckaway
