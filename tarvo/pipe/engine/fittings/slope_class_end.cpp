// The end of a slope class.
#include "tarvo/pipe/engine/fittings/slope_class_end.h"

#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/routines/pipe_root.h"

#include "kxcomn/data/attribute_data.h"

// Checks the joint number first, so the link view is read only for number 1; success is 0, not a
// truthy value.
int PipeComn_IsSlopeClassEnd(host::ObjectId part)
{
    CAttributeData attributes;
    if (tarvo::JointNumber(attributes.GetValueAttID(part, L"SSCL")) != 1)
        return -1;
    const std::wstring view = CPipeRoot().GetLinkItem5(part);
    return view == L"03" || view == L"04" ? 0 : -1;
}
