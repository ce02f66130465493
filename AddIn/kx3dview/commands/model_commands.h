// The bodies of the 3D model commands: the insert run (also entered by the conversion and
// interference dialogs), the whole-drawing and identity runs, the deletes, the three switches and
// the print of part records. Each does nothing without a current drawing or in a section drawing.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Database;
}

namespace kx3d {

// The insert run of the current mode: the selected parts (or, in the insulation pass of a create
// or interference run, the route parts kept from the first pass) rebuilt under the wait window,
// the links, then by mode a second pass or the interference check. The four conversion integers
// are 0 after every run that ends here.
void InsertRun();
// The whole drawing into the separate 3D document: AEC objects, sleeves and other entities,
// existing 3D references, the rebuilt parts (in mode 0 only those without a 3D reference), the
// drawing's and its references' solids; in mode 2 the interference check after.
void InsertAllRun();
// InsertAllRun up to the copy of the existing 3D references, with no purge and no rebuild.
void InsertIdentityRun();

// The drawing's floor height: element 1 of KX_FLOOR on the first model-space reference of block
// "KX_WAKU" (any case), as a whole number; 0 without one.
double DrawingFloorHeight(host::Database& db);
// Erases the current drawing's model-space entities on the layer (and the blocks of those that
// are references), then the layer; the same in the separate 3D document.
void EraseLayerContents(const std::wstring& layer);

void Insert3dPartsCommand();
void Insert3dPartsAllCommand();
void Insert3dPartsIdentityCommand();
void Delete3dPartsCommand();
void Delete3dPartsAllCommand();
void Delete3dLayerCommand();
void ToggleRealTimeCommand();
void ToggleFlushCommand();
void ToggleViewSelectCommand();
void Print2dPartsCommand();

}  // namespace kx3d
