// The shape dispatch of the flexible-duct parameter writers. A writer keeps the code, the
// representation, the record and whether the fitting could be drawn, never the groups; the drag
// writes the same fitting at every cursor sample, so the outcome of the last draw of each code
// is kept and a repeat answers from it without building the outline again. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>
#include <vector>

struct KXGroup;

namespace tarvo::duct::flex {

// What one draw of a code left: its input and what came of it.
struct SizedOutcome {
    std::wstring code;
    int type = 0;
    bool variant = false;  // the shape library's customer-variant flag it ran under
    FittingSizeRecord in{};
    FittingSizeRecord out{};  // the record as the generator left it
    int result = 0;
};

// The outcomes kept, one a code; they live in the engine state and go with its reset.
using SizedOutcomes = std::vector<SizedOutcome>;

}  // namespace tarvo::duct::flex

// KDuctCore_DrawFittingShape's result and record for the writers; groups stays null. Only the
// shape library's own generators are answered from what was kept (they depend on nothing but
// code, type, record and the variant flag); any other generators run every time.
int KDuctCore_SizeFittingShape(const std::wstring& code, int type,
                               tarvo::duct::FittingSizeRecord& record, KXGroup*& groups);
