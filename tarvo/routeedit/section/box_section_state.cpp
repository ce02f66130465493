// The catch-basin section's one record.
#include "tarvo/routeedit/section/box_section_state.h"

namespace tarvo::section::basin {

BoxSectionState& BoxSections()
{
    static BoxSectionState state;
    return state;
}

void ResetBoxSectionState()
{
    BoxSections() = BoxSectionState{};
}

}  // namespace tarvo::section::basin
