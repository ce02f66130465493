// The linked sections' process-wide record.
#include "tarvo/common/section/section_state.h"

namespace tarvo {

void SectionWork::Clear()
{
    sources.clear();
    elements.clear();
    others.clear();
}

SectionState& Sections()
{
    static SectionState state;
    return state;
}

void ResetSectionState()
{
    Sections() = SectionState{};
}

}  // namespace tarvo
