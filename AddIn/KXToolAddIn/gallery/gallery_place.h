// One part of the gallery placed: its drawing made a block and inserted with the lower left of its
// extents at the layout's next point, on the layer and in the colour of its library folder, with
// the first record of its attribute table (height S401 "0") and its link data.
#pragma once

#include "AddIn/KXToolAddIn/gallery/gallery_candidates.h"
#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"
#include "AddIn/KXToolAddIn/gallery/route_layer_table.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <vector>

namespace kxtool {

// The reference placed, the layout moved on past it; none, with "\n[<drawing>]が読み込めません。"
// printed, when the drawing cannot be made into a block or its block draws nothing. singleLine
// holds the folder-name fragments of single-line equipment.
std::optional<host::ObjectId> PlaceGalleryPart(const GalleryCandidate& part, GalleryLayout& layout,
                                               const std::vector<RouteLayerRow>& layers,
                                               const host::StringList& singleLine);

}  // namespace kxtool
