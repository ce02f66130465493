// What the drawing set-up remembers between drawings for as long as the plug-in is loaded: the
// first-run flag, whether the installation was checked, the document whose modification state it
// holds, whether the latest set-up found no frame, the drawing scale, the frame's handle and the
// add-in modules waiting to be loaded.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace host {
class Document;
}

namespace tarvo {

struct SetupState {
    // True at load; the first KX_MAIN_AWAKU clears it.
    bool firstRun = true;
    // The document whose modification state the set-up pushed; KX_DRAWING_ERASE pops it.
    host::Document* heldDocument = nullptr;
    // Non-zero when the latest set-up found no drawing frame.
    int frameWasMissing = 0;
    double previousScale = 1.0;
    double currentScale = 1.0;
    // Handle text of the frame of the latest set-up.
    std::wstring frameHandle;
    // True once the installation check ran: it runs at the first set-up only, so a faulty
    // installation is told once, and a repaired one is seen at the next start.
    bool installationChecked = false;
    // ARX add-ins waiting to be loaded; after the first run one empty entry, the first-drawing
    // marker that KX_INIT reads.
    std::vector<std::wstring> addinModules;
};

SetupState& DrawingSetupState();
// Back to the state of a fresh load; for the unload and test fixtures.
void ResetSetupState();

}  // namespace tarvo
