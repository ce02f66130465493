// The section-making state the start-up reads.
#include "tarvo/app/setup/section_making.h"

#include "tarvo/app/pending_calls.h"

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

void AddSectionDocument(host::Document*)
{
    RecordPendingCall(L"AddSectionDocument", {});
}

}  // namespace tarvo
