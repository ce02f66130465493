// The cable-rack section builder's state.
#include "tarvo/routeedit/section/rack_section_state.h"

#include "tarvo/routeedit/section/rack_section_tables.h"

namespace tarvo::section::rack {

// The record is a function-local static, built on first use; a reset overwrites it in place, so
// references to it stay valid.
RackSectionState& RackSections()
{
    static RackSectionState state;
    return state;
}

void ResetRackSectionState()
{
    RackSections() = RackSectionState{};
    ResetRackSectionTables();
}

}  // namespace tarvo::section::rack
