#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

namespace tuckaway {

/// One look of a thing made of parts: a picture for each label.
using SpriteLibraryAsset = std::map<std::string, Sprite>;

/// Dresses the labelled `SpriteRenderer`s on its node and below, so that one animation serves many looks.
class SpriteLibrary final : public Component {
public:
    const SpriteLibraryAsset& Asset() const { return _asset; }
    void SetAsset(SpriteLibraryAsset asset);
    /// No sprite when this look has none for the label.
    Sprite Find(const std::string& label) const;

    void Describe(Fields& fields) override;

private:
    SpriteLibraryAsset _asset;
};

}  // namespace tuckaway
