// KX_IFC_OUT and KX_IFC_AA: the drawing exported to IFC through the host's export and rewritten,
// or a chosen IFC file of the same kind rewritten into "qzw.ifc" of the system folder.
#pragma once

namespace kxifc {

void ExportIfcFile();
void RewriteChosenIfcFile();

// Moves the one 3D reference of every program part onto the layer "_KX_3D" + the part's handle
// (made when missing); false when model space cannot be read.
bool PrepareExportLayers();

}  // namespace kxifc
