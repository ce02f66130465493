// The plan side of a route edit accepted in a section drawing.
#include "tarvo/routeedit/edit/accept_section_links.h"

#include "tarvo/app/setup/change_queue_3d.h"
#include "tarvo/pipe/common/pipe_common.h"
#include "tarvo/routeedit/edit/route_edit_state.h"
#include "tarvo/routeedit/section_control.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace tarvo::routeedit {
namespace {

// The plan twins of section parts are moved by their own routine; until it is wired in, the
// section part moves alone.
const tarvo::StandInDeclaration kPlanTwinMoveStandIn{
    tarvo::StandInKind::Refusal, "MovePlanTwinOfPart", tarvo::owner::kRouteEditAccept};

// The 3D view's kind for a changed object whose old model is replaced.
constexpr int kPlanChangedIn3D = 2;

// Makes the plan current and locked for write while it lives; then the plan's lock is given back
// and the section is current and locked for write again, whatever happened in between.
class PlanDocumentTurn {
public:
    PlanDocumentTurn(host::Document& section, host::Document& plan)
        : m_section(section), m_plan(plan)
    {
        host::DocumentManager& manager = host::DocumentManager::Get();
        m_sectionUnlocked = host::Succeeded(manager.Unlock(m_section));
        m_planCurrent = host::Succeeded(manager.SetCurrent(m_plan, false, false));
        m_planLocked = m_planCurrent && host::Succeeded(manager.Lock(m_plan));
    }
    ~PlanDocumentTurn()
    {
        host::DocumentManager& manager = host::DocumentManager::Get();
        if (m_planLocked)
            (void)manager.Unlock(m_plan);
        if (m_planCurrent)
            (void)manager.SetCurrent(m_section, false, false);
        if (m_sectionUnlocked)
            (void)manager.Lock(m_section);
    }
    PlanDocumentTurn(const PlanDocumentTurn&) = delete;
    PlanDocumentTurn& operator=(const PlanDocumentTurn&) = delete;

    bool Ready() const { return m_planLocked; }

private:
    host::Document& m_section;
    host::Document& m_plan;
    bool m_sectionUnlocked = false;
    bool m_planCurrent = false;
    bool m_planLocked = false;
};

}  // namespace

bool InSectionDocument()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

void UpdateSectionPlaneForPart(host::ObjectId part, const host::Point3d& position)
{
    if (!InSectionDocument() || part.IsNull())
        return;
    (void)position;
    // MovePlanTwinOfPart(part, position) goes here: it moves the twin and fills
    // planChangedObjects.
}

void RefreshPlanAfterSectionAccept()
{
    host::Document* section = host::DocumentManager::Get().Current();
    if (section == nullptr || !InSectionDocument())
        return;
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(section, plan) || plan == nullptr || plan == section)
        return;
    RouteEditState& state = RouteEditStateValue();
    const PlanDocumentTurn turn(*section, *plan);
    if (!turn.Ready())
        return;
    for (host::ObjectIdList& changed : state.planChangedObjects) {
        host::ObjectIdList shown = changed;
        std::erase_if(shown, [](host::ObjectId id) { return id.IsNull() || id.IsErased(); });
        if (!shown.empty())
            KxceComn_Draw3DList(shown, kPlanChangedIn3D, 1);
    }
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::routeedit
