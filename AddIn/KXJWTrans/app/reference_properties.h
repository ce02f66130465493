// What an exploded block reference's entities take from it: ByBlock properties become the
// reference's, ByLayer ones the values of a layer of the drawing. Both preparations use it.
#pragma once

#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entity.h"

#include <string>
#include <vector>

namespace kxjwtrans {

struct ReferenceLook {
    int colorIndex = 256;
    std::wstring linetype;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    std::wstring layer;
};

ReferenceLook LookOf(const host::Entity& reference);

bool IsOnPurgeLayer(const host::Entity& entity, const std::vector<std::wstring>& purgeLayers);

// ByBlock colour, line type and line weight from the reference; a ByLayer colour from the
// layer colourLayer names (the part's own or the reference's), a ByLayer line type from the
// part's own layer, when that layer is found and its line type has a name.
void ResolveProperties(host::Entity& part, const ReferenceLook& reference,
                       const std::wstring& colourLayer, const host::Database& db);

}  // namespace kxjwtrans
