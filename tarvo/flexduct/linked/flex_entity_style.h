// The style a new flexible-duct entity takes: layer, colour, line type and lineweight, with the
// fine lines of a part block coloured as the main settings' HIGE_LAYER asks. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Styles the entity: in a working drawing other than the current document's the layer is added
// when missing; with [ｵﾌﾟｼｮﾝ] HIGE_LAYER's first field a whole number of 0 or more, a block
// reference's members on the fine-line layer take that colour; then the colour unless -1, the
// layer and the line type unless empty, and always the lineweight. Nothing for an entity that
// cannot be opened; a layer or line type the drawing refuses leaves the old value.
void KDuctCore_ApplyLayerStyle(host::ObjectId entity, const std::wstring& layer,
                               const std::wstring& linetype, int lineWeight, int colour);

namespace tarvo::flexduct {

// The fine-line colour HIGE_LAYER's text gives: its first field as a whole number when there is
// one, else -1.
int FineLineColourOf(const std::wstring& higeLayer);

}  // namespace tarvo::flexduct
