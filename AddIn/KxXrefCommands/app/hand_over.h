// What the layer-set dialog leaves for the commands it sends: the model whose selected sets
// KX_XREF_ENTCHANGE applies. One per module, kept until the dialog refills it; main thread only.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

namespace kxxref {

struct XrefHandOver {
    LayerSetModel applyModel;
};

XrefHandOver& HandOver();
// Empties it (the unload and the test fixtures).
void ResetHandOver();

}  // namespace kxxref
