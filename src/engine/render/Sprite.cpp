/*
 * Answers for a picture handle, with empty values when it holds none, and reads one from content
 * by looking its name up in the catalog.
 */
#include "engine/render/Sprite.h"

#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteCatalog.h"

namespace tuckaway {

const std::string& Sprite::Name() const
{
    // Handed out by reference, so it has to outlive the call.
    static const std::string none;
    return _picture ? _picture->name : none;
}

Rect Sprite::Bounds() const
{
    return _picture ? _picture->bounds : Rect{};
}

Borders Sprite::Slice() const
{
    return _picture ? _picture->slice : Borders{};
}

void Codec<Sprite>::Read(const Value& value, Sprite& sprite, const Reading& reading)
{
    // Null is settled first and so can be read without services.
    if (value.IsNull()) {
        sprite = {};
        return;
    }
    if (!reading.services) {
        throw std::logic_error("a picture's name was read without the services to look it up");
    }
    sprite = reading.services->Get<SpriteCatalog>().Find(value.AsText());
    if (!sprite) {
        value.Fail(fmt::format("there is no picture \"{}\"", value.AsText()));
    }
}

}  // namespace tuckaway
