// The stacked-floor model's chain state: the floors listed by the dialog, lowest first, and what
// the chain of fusedModel and modelStep1-4 carries from one document to the next. One for the
// add-in from load to unload. Main thread only.
#pragma once

#include "host/geom/point_vector.h"
#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace host {
class Document;
}

namespace kx3d {

// One floor of the model.
struct FusedModelInfo {
    int reference = 0;    // 1 for the reference floor (the checked row)
    int copyNumber = 0;   // 1-based copy of a row used several times; 0 for the overlay
    int floorHeight = 0;  // the floor's height, drawing units
    std::wstring path;
    std::wstring placement;  // "x,y,z" given by modelStep2; empty until then
    host::Point3d origin;    // the insertion point of the drawing's XREF block, or 0,0,0
    host::Document* document = nullptr;  // set by fusedModel
};

struct FusedModelChain {
    std::vector<FusedModelInfo> floors;
    std::vector<host::Document*> processed;  // documents converted in this chain
    host::WindowHandle notifyWindow;         // the main plug-in's menu palette
    std::wstring settingsFile;               // the main settings file's name
    bool running = false;                    // from fusedModel's hand-over to modelStep4
};

FusedModelChain& FusedChain();
// Empties the chain (the add-in's reset).
void ResetFusedChain();

}  // namespace kx3d
