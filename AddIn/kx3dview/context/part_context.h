// The working context of every 3D build step (C3dPartContext): made on the stack for one drawing
// at the start of the step, dropped at its end. It also keeps, once for the add-in, the address
// of the 3D route editing add-in's export KxShowDisp3D (KXDrag3D.arx), looked up by name by every
// new context while it is unset and kept once found. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Database;
}

namespace kx3d {

class C3dPartContext {
public:
    explicit C3dPartContext(host::Database* db);

    host::ObjectId planPart;         // the plan part being built
    std::wstring shapeDefinition;    // the path of the part's XML shape definition
    std::wstring blockName;          // the 3D block under construction; empty: model space
    std::wstring layerName;          // the 3D layer
    std::wstring workText;           // a fourth working text of the builders
    host::ObjectId blockDefinition;  // the 3D block definition the build made
    host::ObjectId lastResult;       // the 3D block reference the last build made
    host::Database* database;        // the drawing the step works on
};

using ShowDisp3dExport = int (*)();

// The export once found; null while the 3D route editing add-in has not been seen loaded.
ShowDisp3dExport FoundShowDisp3d();
// How many times contexts looked the export up (each context made while it was unset does).
int ShowDisp3dLookUps();
// Whether a newly made 3D layer that would be switched off stays on: the export's answer (non-
// zero keeps it on); false without the export.
bool ShowDisp3dKeepsLayerOn();
// Forgets the export and the count (the add-in's process state reset).
void ResetShowDisp3d();

}  // namespace kx3d
