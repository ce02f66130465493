// Text mapping and entity-type tests of the fitting routines.
#include "tarvo/pipe/engine/fittings/entity_kinds.h"

#include "host/base/text.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/viewport.h"
#include "host/db/entity.h"

#include <algorithm>
#include <string>

// Maps text into a buffer the caller owns and filters entities by type. The three type tests hand
// back the pointer they were given rather than a new object, so ownership of the entity does not
// change.
wchar_t* PipeComn_MapString(const wchar_t* text, unsigned flags)
{
    // One bit outside kMapHalfWidth refuses the whole call, while flags of 0 pass and give a plain
    // copy.
    if (text == nullptr || (flags & ~kMapHalfWidth) != 0)
        return nullptr;
    const std::wstring mapped = (flags & kMapHalfWidth) != 0 ? host::ToHalfWidth(text) : text;
    auto* copy = new wchar_t[mapped.size() + 1];
    std::copy(mapped.begin(), mapped.end(), copy);
    copy[mapped.size()] = L'\0';
    return copy;
}

const host::Entity* PipeComn_AsSolid(const host::Entity* entity)
{
    return host::Cast<host::Solid3d>(entity) != nullptr ? entity : nullptr;
}

// Surfaces are kept as the drawing had them, by their DXF type names.
const host::Entity* PipeComn_AsSurface(const host::Entity* entity)
{
    const auto* kept = host::Cast<host::OpaqueEntity>(entity);
    if (kept == nullptr)
        return nullptr;
    const std::wstring& type = kept->DxfTypeName();
    // The suffix match takes in the whole family, such as PLANESURFACE and LOFTEDSURFACE, as well
    // as plain SURFACE.
    return type.size() >= 7 && type.ends_with(L"SURFACE") ? entity : nullptr;
}

const host::Entity* PipeComn_AsViewport(const host::Entity* entity)
{
    return host::Cast<host::Viewport>(entity) != nullptr ? entity : nullptr;
}
