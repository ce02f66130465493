/*
 * Reads a fitting's parameter list, lets one of the two regenerations change it in memory, and
 * stores it on the fitting only in drawing part mode, so a drag's preview leaves the stored list
 * alone.
 */
#include "tarvo/routeedit/edit/fitting_param_regen.h"

#include "hostutil/xdata_core.h"
#include "tarvo/routeedit/edit/fitting_regeneration.h"

namespace tarvo::routeedit {

void RegenerateFittingParams(const FittingRegeneration& regeneration, bool shapeFlag)
{
    host::StringList parameters =
        hostutil::XDataStrings(regeneration.fitting, L"KX_DUCTPARA").value_or(host::StringList());
    if (shapeFlag)
        (void)RegenerateFittingShape(regeneration, parameters);
    else
        (void)UpdateFittingBlockInPlace(regeneration, parameters);
    if (regeneration.mode == kRegenerateDrawingPart)
        (void)hostutil::WriteXDataStrings(regeneration.fitting, L"KX_DUCTPARA", parameters);
}

}  // namespace tarvo::routeedit
