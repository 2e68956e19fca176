/*
 * Sorts a list of looks into used and unused by testing each against the components below the
 * node. A subclass decides through `Shows` what counts as a match, and `FindSprites` does the
 * rest. The results are a snapshot: they stay as they are until `FindSprites` runs again.
 */
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// An authoring aid: finds out which of some looks are shown below its node, and by what.
template <class Look>
class UsageFinder : public Component {
public:
    struct Usage {
        Look look;
        std::vector<Ref<Component>> users;
    };

    void Describe(Fields& fields) override
    {
        // This key serves every kind of look, so colours are listed under it too.
        fields("_spritesToLookFor", _spritesToLookFor);
        fields.Optional("_includeInactive", _includeInactive);
    }

    void FindSprites()
    {
        _usedSprites.clear();
        _unusedSprites.clear();
        const std::vector<Component*> components = GetNode().template GetAllInChildren<Component>(_includeInactive);
        // A look listed twice is tested twice and gets two entries in the results.
        for (const Look& look : _spritesToLookFor) {
            Usage usage{look, {}};
            for (Component* component : components) {
                if (Shows(*component, look)) {
                    usage.users.emplace_back(component);
                }
            }
            // Each look lands in exactly one of the two lists.
            if (usage.users.empty()) {
                _unusedSprites.push_back(look);
            } else {
                _usedSprites.push_back(std::move(usage));
            }
        }
    }

    const std::vector<Usage>& UsedSprites() const { return _usedSprites; }
    const std::vector<Look>& UnusedSprites() const { return _unusedSprites; }

private:
    virtual bool Shows(const Component& component, const Look& look) const = 0;

    std::vector<Look> _spritesToLookFor;
    bool _includeInactive = false;
    std::vector<Usage> _usedSprites;
    std::vector<Look> _unusedSprites;
};

}  // namespace tuckaway
