// The last step of the export rewrite: the host writes project and building only, so a site
// "Default Site" goes between them, one storey under the building, and one containment puts the
// exported elements into that storey. The host's own aggregation record is deleted.
#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <vector>

namespace kxifc {

class CIfcText;

// elements: line indexes of the exported element records, in file order; added: the ids of
// elements the rewrite appended, contained after them. 0 when the six records were appended; -1
// (nothing changed) without a project or building line, with fewer than two local placements or
// without any element.
int AddSpatialStructure(CIfcText& model, const std::vector<std::size_t>& elements,
                        const host::StringList& added = {});

}  // namespace kxifc
