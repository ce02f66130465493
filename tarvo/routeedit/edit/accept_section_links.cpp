// The plan side of a route edit accepted in a section drawing.
#include "tarvo/routeedit/edit/accept_section_links.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/plan_twin.h"
#include "tarvo/routeedit/edit/plan_twin_heights.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

namespace tarvo::routeedit {
namespace {

// The 3D view's kind for a changed object whose old model is replaced.
constexpr int kPlanChangedIn3D = 2;

}  // namespace

// The answer follows whichever document is current, so it has to be asked before any switch to the
// plan.
bool InSectionDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

void UpdateSectionPlaneForPart(host::ObjectId part, const host::Point3d& position)
{
    if (!InSectionDocument() || part.IsNull())
        return;
    (void)UpdatePlanFromSectionPart(part, position);
}

void RefreshPlanAfterSectionAccept()
{
    if (!InSectionDocument())
        return;
    host::Document* plan = LinkedPlanDocument();
    if (plan == nullptr)
        return;
    // Makes the plan current for the rest of this scope and gives the section drawing back when it
    // is destroyed, which also covers the early return below.
    const PlanDocumentSwitch inPlan(*plan);
    if (!inPlan.IsOpen())
        return;
    PlanTwinState& twins = PlanTwinStateValue();
    for (host::ObjectIdList* changed : {&twins.changedParts, &twins.changedPieces}) {
        // Filters a copy, so the collected lists stay as they are. A list left empty by the filter
        // sends nothing to the 3D view.
        host::ObjectIdList shown = *changed;
        std::erase_if(shown, [](host::ObjectId id) { return id.IsNull() || id.IsErased(); });
        if (!shown.empty())
            KxceComn_Draw3DList(shown, kPlanChangedIn3D, 1);
    }
    // Still inside the switch, so it is the plan's display that is refreshed.
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::routeedit
