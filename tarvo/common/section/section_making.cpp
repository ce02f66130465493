// The section-making state the start-up reads.
#include "tarvo/common/section/section_making.h"

#include "tarvo/common/section/section_control.h"

namespace tarvo {

SectionMaking& SectionMakingState()
{
    static SectionMaking state;
    return state;
}

void ResetSectionMaking()
{
    SectionMakingState() = SectionMaking{};
}

void AddSectionDocument(host::Document* doc)
{
    (void)CSecCtrl::AddSectionDocument(doc);
}

}  // namespace tarvo
