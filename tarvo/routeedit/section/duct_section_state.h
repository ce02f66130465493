// What the duct and equipment section builders keep between runs: the view letter of the last
// duct run, the letter and group of the last equipment run. The duct builders' group is the
// section controller's pending section id (ClearPendingSectionId starts a new one); the
// reference angle of arbitrary sections is the linked sections' own. Main thread only; one
// process-wide record, reset by the process reset.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::section::duct {

struct DuctSectionState {
    std::wstring letter = L"A";           // the duct run's view letter
    std::wstring equipmentLetter = L"A";  // the equipment run's own
    host::ObjectId equipmentGroup;        // null until an equipment run makes one
};

DuctSectionState& DuctSections();
void ResetDuctSectionState();

// The reference angle of arbitrary sections, and its text ("%f" without trailing zeros).
double SectionBaseAngle();
std::wstring BaseAngleText();

}  // namespace tarvo::section::duct
