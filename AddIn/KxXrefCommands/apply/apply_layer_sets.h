// Applying the selected layer sets to a drawing: every group of a selected set gives its layers
// its colour and plot style, switches each on or off by the entry's flag, and recolours every
// entity on those layers in the drawing's layouts (entities inside block definitions keep theirs).
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include "host/db/fwd.h"

#include <string_view>

namespace kxxref {

// Switches the named layer off unless displayFlag is 1, gives it the colour index of the
// group's colour name and the group's plot-style name. A missing layer is passed over. True.
bool ApplyGroupToLayer(host::Database& db, std::wstring_view layerName, const XrefLayerGroup& group,
                       int displayFlag);

// Gives every entity on the layer (caseless name) in the drawing's layouts the colour index,
// their attributes too; entities that cannot be opened for write are passed over. False when
// no entity lies on the layer.
bool RecolorLayerEntities(host::Database& db, std::wstring_view layerName, int colorIndex);

// Sets in order, their groups in order, the groups' entries in order, as the command does, with
// one walk of the layouts for all layers. The caller holds the document's write lock.
void ApplyLayerSets(host::Database& db, const LayerSetModel& model);

// KX_XREF_ENTCHANGE: applies the hand-over model to the current drawing under a write lock and
// regenerates; an empty set sequence only regenerates.
void XrefEntChange_Command();

}  // namespace kxxref
