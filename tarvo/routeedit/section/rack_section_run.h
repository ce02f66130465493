// The cable-rack section builder: for the rack parts and equipment a section command, the rack
// palette or engine or a linked-section update hands it, one section piece per part (equipment,
// fittings, then straight and vertical pieces, in that order), linked both ways to its source
// and gathered into the caller's group or a new anonymous unselectable one. Equipment the
// section result already lists is not drawn again; fittings outside a height range go to the
// temporary layer. Nothing is said to the user: a part that cannot be sectioned gets no piece.
// Main thread only.
#pragma once

#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"

namespace tarvo::section::rack {

// One run over drawing.objects (entries that cannot be opened are removed), reading the section
// result of work.
void DrawCableRackSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work);

// The section's letter of a view angle for the section core's equipment call: "D" 90, "C" 180,
// "B" 270, "A" for any other angle.
std::wstring RackEquipmentLetter(int angleDeg);

// Fills the section makers' cable-rack drawer; at load and after the process reset.
void InstallRackSectionBuilder();

}  // namespace tarvo::section::rack
