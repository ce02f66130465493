// KX_DUCT_VARIABLE: the duct fitting parts dialog in new-part mode, then the part placed on its
// own through the equipment placement palette ("単独") or cut into picked duct routes ("割込").
// Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

// The equipment placement palette as this command talks to it when a part is placed on its own.
class PartPlacementPalette {
public:
    virtual ~PartPlacementPalette();
    // The palette is open and its continuation command is set: a placement carried into another
    // drawing waits there.
    virtual bool IsContinuationPending() const = 0;
    // Resumes that placement in the current drawing; true when it goes on in a further drawing.
    virtual bool ResumeInCurrentDrawing() = 0;
    // Sets the continuation command and opens the palette for the part of the part state; true
    // when the placement goes on in a further drawing.
    virtual bool OpenForPart(const std::wstring& continuationCommand) = 0;
};

// The palette the command hands single placements to; null until one is set, and then "単独"
// places nothing. The caller keeps the palette alive while it is set.
void SetPartPlacementPalette(PartPlacementPalette* palette);
void ResetPartPlacementPalette();

// The command's whole run. The size table is emptied at the end unless a single placement goes
// on in a further drawing; a part code the code map does not know places nothing.
void RunDuctVariableCommand();

}  // namespace tarvo::duct
