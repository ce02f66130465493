// Which of the route-annotation layers a block reference's definition holds entities on: the
// engines ask it before they carry or erase the notes of a route piece whose block they replace.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::annotation {

// The bits of GetBlockAnnotationLayerFlags.
inline constexpr int kUseLayerBit = 1;     // KXANNOVARIOUS_LAYER "_KX_用途"
inline constexpr int kSizeLayerBit = 2;    // KXANNOSIZE_LAYER "_KX_経路サイズ"
inline constexpr int kHeightLayerBit = 4;  // KXANNOFL_LAYER "_KX_高さ"

}  // namespace tarvo::annotation

// The bits of every annotation layer (compared without case) that an entity of the referenced
// block's definition lies on; 0 when the object cannot be opened, is no block reference or its
// definition cannot be read.
int GetBlockAnnotationLayerFlags(host::ObjectId id);

// The number of entities of the referenced block's definition on KXANNO_LAYER (wire sizes) and
// on KXHIDEMARK_LAYER (hidden-line marks); 0 on the failures above.
int CountWireSizeAnnotations(host::ObjectId id);
int CountHideMarks(host::ObjectId id);

// In one walk of the definition: whether it holds a route sign (KXRTSIGN_LAYER) and whether it
// holds notes (the use, size and height layers, wire sizes or hide marks); any case.
struct BlockAnnotationProbe {
    bool sign = false;
    bool notes = false;
};
BlockAnnotationProbe ProbeBlockAnnotations(host::ObjectId id);
