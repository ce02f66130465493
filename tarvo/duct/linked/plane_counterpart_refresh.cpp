// The plan counterpart refresh of the linked-drawing code.
#include "tarvo/duct/linked/plane_counterpart_refresh.h"

#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/linked/linked_seams.h"

namespace tarvo::duct {

void RefreshPlaneCounterpartInPlan(host::ObjectId sectionObject, int mode, int flag)
{
    // The 3D view is reported to from the plan only, so the plan is made current for the call.
    const PlaneDocumentFrame frame(PlaneDocumentOfCurrent(), PlaneDocumentFrame::Mode::MakeCurrent);
    if (const auto counterpart = frame.LinkTargetOf(sectionObject))
        DuctCore_Draw3DInPlan(*counterpart, mode, flag);
}

void InstallPlaneCounterpartRefresh()
{
    SetPlaneCounterpartRefreshRoutine(&RefreshPlaneCounterpartInPlan);
}

}  // namespace tarvo::duct
