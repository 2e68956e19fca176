/*
 * Keeps a renderer on its stage from being enabled to being disabled, and adds an optional colour
 * to its fields.
 */
#include "engine/render/Renderer.h"

#include "engine/data/Fields.h"
#include "engine/render/Stage.h"

namespace tuckaway {

void Renderer::Describe(Fields& fields)
{
    Sortable::Describe(fields);
    fields.Optional("color", _color);
}

void Renderer::OnEnabled()
{
    _stage.Add(*this);
}

void Renderer::OnDisabled()
{
    _stage.Remove(*this);
}

}  // namespace tuckaway
