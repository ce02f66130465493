// What the layer-set dialog leaves for the commands it sends: the model whose selected sets
// KX_XREF_ENTCHANGE applies, and the source drawing and table of drawings KX_XREF_CREATENEW
// prepares for KX_XREF_EXTRACT. One per module, kept until refilled; main thread only.
#pragma once

#include "AddIn/KxXrefCommands/extract/referenced_drawings.h"
#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <vector>

namespace host {
class Document;
}

namespace kxxref {

struct XrefHandOver {
    LayerSetModel applyModel;
    // The plan an extraction copies from; null until one is chosen.
    host::Document* sourceDocument = nullptr;
    // Entry 0 the plan itself (empty path, identity), then each referenced drawing; an entry
    // with an empty path did not read. Empty until KX_XREF_CREATENEW has run.
    std::vector<ReferencedDrawing> drawingTable;
};

XrefHandOver& HandOver();
// Empties it (the unload and the test fixtures).
void ResetHandOver();

}  // namespace kxxref
